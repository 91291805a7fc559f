#include "app/update/MD5Update.h"
#include "driver/AppDriver.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "support/UpdateService.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FileUpdate : testing::Test {
    FileUpdate() { app.scene(); }

    void begin() {
        events.clear();
        update.emplace(options);
    }

    bool reaches(UpdateEvent::Name name) {
        return app.waitUntil([&] { return !events.empty() && events.back().name == name; });
    }

    UpdateService service;
    AppDriver app;
    std::vector<UpdateEvent> events;
    bool startsAtOnce = true;
    MD5Update::Options options{.baseUrl = service.url(UpdateService::kFolder),
                               .md5FileURL = service.url(UpdateService::pathOf("filelist.txt")),
                               .md5FileName = "filelist.txt",
                               .handlerFunc = [this](const UpdateEvent& event) {
                                   events.push_back(event);
                                   return startsAtOnce;
                               }};
    std::optional<MD5Update> update;
};

TEST(FileListText, BadLinesAreSkippedAndTheLastLineOfAPathHolds) {
    const FileList list = parseMD5List("a|x|1\nb|x\nc|x|big\nd|x|-1\n\na|y|2\r\n");
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list.at("a").md5, "y");
    EXPECT_EQ(list.at("a").size, 2);
}

TEST_F(FileUpdate, FiveFilesAreFetchedAtOnceWhenTheOwnerSaysSo) {
    FileSet set{{"res/odd name?#%.txt", "12345"}};
    for (int number = 1; number < 7; ++number)
        set[fmt::format("src/{}.txt", number)] = "12345";
    service.publish(set);
    startsAtOnce = false;
    begin();
    ASSERT_TRUE(reaches(UpdateEvent::SuccessMD5));
    EXPECT_EQ(events.back().allSize, 35);
    EXPECT_EQ(http().pendingCount(), 0U);

    const auto sure = events.back().sureDownCallBack;
    sure();
    EXPECT_EQ(http().pendingCount(), 5U);
    ASSERT_TRUE(reaches(UpdateEvent::SuccessALL));
    sure();
    EXPECT_EQ(std::ranges::count(events, UpdateEvent::SuccessFILE, &UpdateEvent::name), 7);
    EXPECT_EQ(std::ranges::count(events, UpdateEvent::SuccessALL, &UpdateEvent::name), 1);
    EXPECT_EQ(std::ranges::max(events, {}, &UpdateEvent::downningSize).downningSize, 35);
    EXPECT_EQ(files().list("wusk").size(), 8U);
}

TEST_F(FileUpdate, AnEmptyFileIsInstalledAndAnEqualListChangesNothing) {
    service.publish({{"res/empty.txt", ""}});
    begin();
    ASSERT_TRUE(reaches(UpdateEvent::SuccessALL));
    EXPECT_THAT(files().list("wusk"), ElementsAre("filelist.txt", "res/empty.txt"));

    begin();
    ASSERT_TRUE(reaches(UpdateEvent::SuccessALL));
    EXPECT_EQ(events.size(), 2U);
    EXPECT_EQ(service.timesAsked(UpdateService::pathOf("res/empty.txt")), 1);
}

TEST_F(FileUpdate, FiveErrorsInARowAreForgiven) {
    service.publish({{"res/a.txt", "a"}});
    // The same downloader fetches the list and then the file.
    for (const auto& [name, content] : FileSet{{"filelist.txt", listOf({{"res/a.txt", "a"}})}, {"res/a.txt", "a"}})
        service.handle(UpdateService::pathOf(name), [body = content, errors = 0](const auto&) mutable {
            return errors++ < 5 ? HttpServer::Reply{"A page longer than the file", 503} : HttpServer::Reply{body};
        });
    begin();
    EXPECT_TRUE(reaches(UpdateEvent::SuccessALL));
}

TEST_F(FileUpdate, TheBoxComesAtOnceAndTheCleanUpAfterAStalledDownloadHasTimedOut) {
    service.publish({{"res/bad.txt", "right"}, {"res/slow.txt", "slow"}});
    service.serve(UpdateService::pathOf("res/bad.txt"), {"wrong"});
    service.serve(UpdateService::pathOf("res/slow.txt"), {.body = "sl", .ending = HttpServer::Ending::stall});
    options.stallTimeout = 1;
    begin();
    ASSERT_TRUE(app.waitUntil([&] { return !app.boxText().empty(); }));
    EXPECT_NE(events.back().name, UpdateEvent::Error);
    ASSERT_TRUE(reaches(UpdateEvent::Error));
    EXPECT_EQ(service.timesAsked(UpdateService::pathOf("res/slow.txt")), 1);
    EXPECT_THAT(files().list("wusk"), IsEmpty());
}

TEST_F(FileUpdate, ADownloadBelowTheLowestSpeedIsRetriedAsAStalledOneAndFailsTheUpdate) {
    // One byte every few milliseconds, for longer than the whole update takes.
    const std::string content(2000, 'x');
    service.publish({{"res/slow.txt", content}});
    service.serve(UpdateService::pathOf("res/slow.txt"), {.body = "x", .ending = HttpServer::Ending::trickle});
    options.lowestSpeed = 1000;
    options.speedWindow = 0.2;
    begin();
    ASSERT_TRUE(reaches(UpdateEvent::Error));
    EXPECT_EQ(service.timesAsked(UpdateService::pathOf("res/slow.txt")), 1 + MD5Update::MAX_ERROR_TIMES);
    EXPECT_THAT(app.log, testing::HasSubstr("res/slow.txt cannot be fetched (timeout: fewer than 1000 bytes a second"));
    EXPECT_THAT(files().list("wusk"), IsEmpty());
}

TEST_F(FileUpdate, ResumeModeFetchesNothingTwiceAndInstallsNothingEarly) {
    const FileSet set{{"res/had.txt", "had"}, {"res/first.txt", "first"}, {"res/second.txt", "second"}};
    files().write("wusk/res/had.txt", "had");
    service.publish(set);
    service.serve(UpdateService::pathOf("res/second.txt"), {.status = 500});
    options.isSupportResume = true;
    begin();
    ASSERT_TRUE(reaches(UpdateEvent::Error));
    EXPECT_THAT(files().list("wusk/res"), ElementsAre("had.txt"));

    service.publish(set);
    begin();
    ASSERT_TRUE(reaches(UpdateEvent::SuccessALL));
    EXPECT_EQ(service.timesAsked(UpdateService::pathOf("res/had.txt")), 0);
    EXPECT_EQ(service.timesAsked(UpdateService::pathOf("res/first.txt")), 1);
    EXPECT_THAT(files().list("wusk"), ElementsAre("filelist.txt", "res/first.txt", "res/had.txt", "res/second.txt"));
}

} // namespace
} // namespace zq
