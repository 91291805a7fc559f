/*
 * Starts the client with different stored values, files and platforms and checks the first scene,
 * the recorded versions and what survives. A ClientDriver takes the settings as JSON and a
 * function that fills the store and folders before the boot, so a test lays down the past there
 * and reads the outcome from the globals. The restart tests follow a request through its short
 * delay: the mark is stored at once, the screen is shielded, and the new start comes about a third
 * of a second later.
 */
#include "app/boot/MyApp.h"
#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/global/UserData.h"
#include "app/network/login_auto.h"
#include "driver/AppDriver.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "host/Restart.h"
#include "support/HttpServer.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

std::string sceneName() {
    return director().runningScene()->name();
}

bool reaches(AppDriver& app, std::string_view scene) {
    return app.waitUntil([&] { return sceneName() == scene; });
}

TEST(Boot, OnlyAFreshStartOnAndroidShowsTheSplash) {
    using enum TargetPlatform;
    // Only the exact text "true" counts as a restart mark and is used up, on Linux as on Android;
    // "yes" stays stored and still gets the splash.
    const struct {
        TargetPlatform platform;
        const char *mark, *firstScene, *markAfterwards;
    } cases[] = {{Android, "", Screens::kSplashScene, ""},       {Android, "true", Screens::kUpdateScene, ""},
                 {Android, "yes", Screens::kSplashScene, "yes"}, {iPhone, "", Screens::kUpdateScene, ""},
                 {Linux, "true", Screens::kUpdateScene, ""},     {Windows, "", Screens::kUpdateScene, ""}};
    for (const auto& test : cases) {
        // The phone must exist before the driver, so that the client already boots on the platform
        // of the case.
        const ScriptedPhone phone(test.platform);
        const ClientDriver app("{}", {}, [&] { store().setString("isRestart", test.mark); });
        EXPECT_EQ(sceneName(), test.firstScene);
        EXPECT_EQ(store().getString("isRestart"), test.markAfterwards);
        EXPECT_EQ(files().searchPaths().size(), test.platform == Windows ? 7u : 5u);
    }
}

TEST(Boot, AFirstStartRecordsItsVersionsAndContactsNobody) {
    ClientDriver app;
    EXPECT_EQ(http().pendingCount(), 0u);
    EXPECT_EQ(store().getString("hot_update_version"), "58");
    EXPECT_EQ(store().getString("package_version"), "1");
    // The download folder begins with a copy of the file list from the package.
    EXPECT_EQ(files().read(files().absolute("wusk/filelist.txt")),
              files().read(files().packageRoot() + "filelist.txt").value());
    EXPECT_TRUE(reaches(app, Screens::kLoginScene));
}

TEST(Boot, ALaterStartUsesWhatWasDownloadedAndStored) {
    const ClientDriver app("{}", {}, [] {
        // The stored package version matches the client's, so the downloads stay in use and
        // resource version 61 replaces the built-in 58, giving the label 1.61.
        store().setString("package_version", "1");
        store().setString("hot_update_version", "61");
        store().setString("UserData", R"({"mjCardType": 1, "gameLanguageCfgIndex": 2})");
        files().write("wusk/filelist.txt", "mine");
        files().write("wusk/res/noplist/mask.png", "newer");
    });
    EXPECT_EQ(g_config->versionLabel(), "1.61");
    EXPECT_EQ(files().read("filelist.txt"), "mine");
    EXPECT_EQ(files().read("noplist/mask.png"), "newer");
    EXPECT_EQ(g_UserDataTable->mjCardType, 1);
    // The stored index 2 is not taken over as it stands but comes out as 1, unlike the card type.
    EXPECT_EQ(g_UserDataTable->gameLanguageCfgIndex, 1);

    // Changed in memory only: if the second create loaded the stored data again, the value would
    // be back at 1.
    g_UserDataTable->mjCardType = 0;
    MyApp::create();
    EXPECT_EQ(g_UserDataTable->mjCardType, 0) << "a second app object must not run the initialiser again";
}

TEST(Boot, AStoredResourceVersionThatIsNoNumberIsReplaced) {
    // Leading digits are not enough, "6x" must not pass as 6.
    const ClientDriver app("{}", {}, [] { store().setString("hot_update_version", "6x"); });
    EXPECT_EQ(g_config->G_RES_VERSION, 58);
    EXPECT_EQ(store().getString("hot_update_version"), "58");
    EXPECT_THAT(app.log, testing::HasSubstr("is not a number"));
}

TEST(Boot, ANewPackageDropsTheDownloadsAndStartsOver) {
    ClientDriver app("{}", {}, [] {
        // A stored package version of 0 against the client's 1 marks a new package, and then even
        // the higher resource version 61 is dropped.
        store().setString("package_version", "0");
        store().setString("hot_update_version", "61");
        store().setString("_playerIndex", "4711");
        store().setString("UserData", R"({"mjCardType": 1})");
        for (const char* file : {"wusk/filelist.txt", "wusk/res/old.png", "wusk/src/old.txt"})
            files().write(file, "old");
    });
    // The checks before the advance see the state between dropping and starting over: the
    // downloads and versions are gone and the user data holds its defaults.
    EXPECT_THAT(files().list("wusk"), testing::IsEmpty());
    EXPECT_EQ(store().getString("_playerIndex"), "0");
    EXPECT_EQ(store().getString("realTimeVoiceSwitchOn"), "true");
    EXPECT_FALSE(store().contains("lastRoomId"));
    EXPECT_EQ(store().getString("package_version") + store().getString("hot_update_version"), "");
    EXPECT_EQ(g_UserDataTable->mjCardType, 0);
    EXPECT_EQ(sceneName(), Screens::kUpdateScene);

    // The next frame starts over. The stored UserData was kept, so the card type is 1 again, and
    // the file list is written anew.
    app.advance();
    EXPECT_EQ(store().getString("package_version"), "1");
    EXPECT_EQ(g_config->G_RES_VERSION, 58);
    EXPECT_EQ(g_UserDataTable->mjCardType, 1);
    EXPECT_THAT(files().list("wusk"), testing::ElementsAre("filelist.txt"));
}

TEST(Boot, ThePublicAddressLandsOnTheSessionThatStays) {
    // Declared before the client, whose settings need its address, and therefore also destroyed
    // after it.
    HttpServer lookup;
    lookup.serve("/ip", {R"({"code": 0, "data": {"ip": "203.0.113.7"}})"});
    ClientDriver app(R"({"G_IP_LOOKUP_URL": ")" + lookup.url("/ip") + R"("})");
    finishRequests(http());
    EXPECT_EQ(g_gameGlobal->getMyIp(), "203.0.113.7");
}

// The login scene stops the music as it leaves, so it needs the audio manager to the last.
TEST(Restart, ShieldsTheScreenAndThenBootsAfreshWithoutTheSplash) {
    const ScriptedPhone phone(TargetPlatform::Android);
    ClientDriver app;
    app.advance(2.1);
    ASSERT_TRUE(reaches(app, Screens::kLoginScene));
    // Both are states that the restart has to undo: the automatic login stops at once, the
    // first-login flag turns back only with the new start.
    login_auto::run();
    g_gameGlobal->setIsFirstLogin(false);

    GameGlobal::restartGameApp();
    EXPECT_EQ(store().getString("isRestart"), "true");
    EXPECT_FALSE(login_auto::running());
    EXPECT_FALSE(audio().isPlaying("sound/lobby_bg.mp3"));
    // The scene's last child is the only target at this point, so nothing below it receives a
    // touch.
    EXPECT_THAT(input().targetsAt({640, 100}), testing::ElementsAre(app.scene().children().back()));
    // The old session still stands after 0.25 seconds and is replaced by 0.35.
    app.advance(0.25);
    EXPECT_FALSE(g_gameGlobal->getIsFirstLogin());

    app.advance(0.1);
    EXPECT_TRUE(g_gameGlobal->getIsFirstLogin());
    // The new start has used up the mark, which is why even Android goes without the splash.
    EXPECT_EQ(store().getString("isRestart"), "");
    EXPECT_NE(sceneName(), Screens::kSplashScene);
}

TEST(Restart, NeedsNoSceneAndOutlastsAChangeOfScene) {
    AppDriver app;
    GameGlobal::restartGameApp();
    EXPECT_TRUE(takeRestartRequest());

    app.scene();
    GameGlobal::restartGameApp();
    // The pending request must not go down with the scene it was made in.
    director().runScene(create<Scene>());
    EXPECT_FALSE(takeRestartRequest());
    app.advance(0.35);
    EXPECT_TRUE(takeRestartRequest());
}

} // namespace
} // namespace zq
