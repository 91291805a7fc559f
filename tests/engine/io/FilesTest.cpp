/*
 * Exercises file access and the key-value store on real files in a temporary folder. Each fixture
 * test gets its own package and data folders, with `disk` reading from both and writing to the
 * data one. Stores share nothing but the file on that disk, so a second store shows what the first
 * has really written.
 */
#include "engine/io/Files.h"

#include "engine/core/Json.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace zq {
namespace {

using testing::ElementsAre;

struct FilesTest : testing::Test {
    TempFolder folder;
    Files disk{folder.path("package"), folder.path("data")};
};

TEST_F(FilesTest, EarlierSearchPathsWinOnceTheCacheIsPurged) {
    folder.put("package/res/a.txt", "packaged");
    // An absolute search path is taken as it is, while `res` is looked up in the package.
    disk.setSearchPaths({folder.path("data/new"), "res"});
    EXPECT_EQ(disk.read("a.txt"), "packaged");
    folder.put("data/new/a.txt", "downloaded");
    EXPECT_EQ(disk.read("a.txt"), "packaged");
    disk.purgeCachedEntries();
    EXPECT_EQ(disk.read("a.txt"), "downloaded");
    EXPECT_TRUE(disk.remove("new"));
    // Eight bytes is "packaged", not the ten of "downloaded": the removal alone dropped the cached
    // path, with no purge.
    EXPECT_EQ(disk.size("a.txt"), 8u);
    EXPECT_FALSE(disk.read("b.txt"));
    EXPECT_FALSE(disk.read(""));
}

TEST_F(FilesTest, WritesArePrivateAndLeaveNothingBehindWhenTheyFail) {
    ASSERT_TRUE(disk.write("a/b/secret", "x"));
    struct stat status {};
    ::stat(folder.path("data/a/b/secret").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_FALSE(disk.write("a/b", "a folder is in the way"));
    EXPECT_FALSE(disk.copy("missing", "a/copy"));
    EXPECT_FALSE(disk.remove(""));
    EXPECT_TRUE(disk.rename("a/b", "a/c/d"));
    EXPECT_THAT(disk.list("a"), ElementsAre("c/d/secret"));
}

TEST(ContainedPath, RejectsEveryWayOut) {
    for (const char* path : {"a", "res/a..b/.c.png"})
        EXPECT_TRUE(isContainedPath(path)) << path;
    for (const char* path : {"", "/etc", "..", "a/../../b", "a/..", "a\\b", "a//b", "./a", "a/", "a\nb"})
        EXPECT_FALSE(isContainedPath(path)) << path;
}

TEST_F(FilesTest, StoreKeepsValuesAndTreatsOtherTypesAsAbsent) {
    KeyValueStore first(disk);
    first.setString("text", "₹{");
    first.setInt("big", 1LL << 40);
    first.setFloat("volume", 0.3f);
    first.setBool("gone", true);
    first.remove("gone");

    // `first` is still alive and was not flushed, so its changes must already be in the file.
    const KeyValueStore second(disk);
    EXPECT_EQ(second.getString("text"), "₹{");
    EXPECT_EQ(second.getInt64("big"), 1LL << 40);
    EXPECT_EQ(second.getFloat("volume"), 0.3f);
    EXPECT_FALSE(second.contains("gone"));
    // 2^40 does not fit an int, so the fallback comes back rather than a truncated number.
    EXPECT_EQ(second.getInt("big", 7), 7);
    EXPECT_TRUE(second.getBool("text", true));
    EXPECT_EQ(second.getJson("text"), Json::object());
}

TEST_F(FilesTest, StoreSetsADamagedFileAside) {
    folder.put("data/store.json", R"({"userId": "20)");
    KeyValueStore values(disk);
    EXPECT_FALSE(values.contains("userId"));
    values.setInt("a", 1);
    EXPECT_EQ(disk.read(folder.path("data/store.json.damaged")), R"({"userId": "20)");
}

TEST_F(FilesTest, StoreCatchesUpAfterAFailedWrite) {
    KeyValueStore values(disk);
    values.setInt("a", 1);
    disk.failChange = [](std::string_view) { return true; };
    values.setInt("a", 2);
    EXPECT_FALSE(values.flush());
    // The failed write left the old file whole, while the 2 waits in memory for the flush.
    EXPECT_EQ(KeyValueStore(disk).getInt("a"), 1);
    disk.failChange = nullptr;
    EXPECT_TRUE(values.flush());
    EXPECT_EQ(KeyValueStore(disk).getInt("a"), 2);
}

} // namespace
} // namespace zq
