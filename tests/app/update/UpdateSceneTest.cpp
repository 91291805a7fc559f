#include "app/update/UpdateScene.h"
#include "app/global/Config.h"
#include "app/language/Language.h"
#include "app/login/LoginScene.h"
#include "app/login/SplashScene.h"
#include "app/update/Installer.h"
#include "driver/AppDriver.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Sprite.h"
#include "support/ScriptedPhone.h"
#include "support/TempFolder.h"
#include "support/UpdateService.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum HttpServer::Ending;

const FileSet kOld{{"res/changed.txt", "old"}, {"res/same.txt", "same"}};
const FileSet kNew{{"res/changed.txt", "new"}, {"res/more/added.txt", "added"}, {"res/same.txt", "same"}};

FileSet withList(FileSet set) {
    set["filelist.txt"] = listOf(set);
    return set;
}

/// The list and the resources in the download folder.
FileSet installed() {
    FileSet set;
    for (const std::string& path : files().list("wusk"))
        if (path == "filelist.txt" || path.starts_with("res/"))
            set[path] = *files().read(files().absolute("wusk/" + path));
    return set;
}

void installOld() {
    for (const auto& [path, content] : withList(kOld))
        files().write("wusk/" + path, content);
}

/// Runs until the login scene or a box shows, and gives the box's text or the login scene's version.
std::string outcomeOf(AppDriver& app) {
    if (!app.waitUntil([&] { return app.find<LoginScene>() || !app.boxText().empty(); }, 30))
        return "no end";
    app.settle();
    return app.find<LoginScene>() ? app.text("versionValue") : app.boxText();
}

TEST(Start, APhoneShowsTheSplashAndAsksNobodyOnTheWayToTheLogin) {
    UpdateService service;
    ScriptedPhone phone(TargetPlatform::Android);
    ClientDriver app(R"({"G_HOT_UPDATE_URL_LIST": [{}, {}, {}, {"url": ")" + service.url() + R"("}]})");
    app.advance(1.9);
    EXPECT_NE(app.find<SplashScene>(), nullptr);
    EXPECT_EQ(outcomeOf(app), "1.58");
    EXPECT_THAT(service.requests(), IsEmpty());
}

TEST(Start, ProgressIsShownInBytesOrKilobytes) {
    AppDriver app(R"({"G_IS_OPEN_UPDATE": true})");
    auto& scene = app.scene().add<UpdateScene>();
    const auto shown = [&](double value, std::int64_t downloaded, std::int64_t total) {
        scene.onUpdateEvent(
            {.name = UpdateEvent::Progress, .value = value, .downningSize = downloaded, .allSize = total});
        return app.text("progressLabel");
    };
    EXPECT_EQ(shown(50, 300 * 1024, 660 * 1024 + 1000), "45%(300K/660K)");
    EXPECT_EQ(shown(150, 1, 2), "45%(300K/660K)");
    EXPECT_EQ(shown(100, 400, 800), "50%(400Byte/800Byte)");
    EXPECT_EQ(shown(100, 0, 0), "100%(0Byte/0Byte)");
    EXPECT_EQ(app.get("marker").position().x, 892);
}

TEST(Start, SixFailedChecksEndInABoxThatStartsOver) {
    UpdateService service;
    service.serve("/version.json", {""});
    ClientDriver app(service.settings());
    EXPECT_EQ(outcomeOf(app), Language::TIPS_CONNETSERVERFAILD);
    EXPECT_EQ(service.timesAsked("/version.json"), 6);

    service.serve("/version.json", {"unreadable"});
    app.tap("confirmBtn");
    EXPECT_EQ(outcomeOf(app), "1.58");
}

TEST(Start, ANewAppVersionLeadsOnlyToAStore) {
    const std::pair<const char*, bool> cases[] = {{"https://example.com/app", true},
                                                  {"market://details?id=a", true},
                                                  {"http://example.com", false},
                                                  {"file:///a", false}};
    for (const auto& [address, opens] : cases) {
        UpdateService service;
        service.offer(fmt::format(R"("appVersion": 2, "resVersion": 1, "appDesc": "Get it", "appUrl": "{}")", address));
        ClientDriver app(service.settings());
        EXPECT_EQ(outcomeOf(app), "Get it");
        EXPECT_FALSE(app.shows("closeBtn"));
        app.tap("confirmBtn");
        EXPECT_EQ(app.openedUrls.size(), opens) << address;
        EXPECT_TRUE(director().ended());
    }
}

TEST(Start, TheStoreBoxIsNeverBlank) {
    UpdateService service;
    service.offer(R"("appVersion": 2, "resVersion": 1)");
    ClientDriver app(service.settings());
    EXPECT_EQ(outcomeOf(app), Language::TIPS_NEWVERSIONSDOWNLOAD);
}

TEST(HotUpdate, TheClientFetchesWhatChangedRestartsAndShowsIt) {
    const std::string logo = "res/kw_login/res/logo_large.png";
    UpdateService service;
    ClientDriver app(service.settings());
    const std::string packaged = *files().read(files().packageRoot() + "filelist.txt");
    service.publish({{logo, *files().read("kit/coin.png")}}, packaged);
    EXPECT_GT(app.get<Sprite>("logo").frame().size().width, 48);

    EXPECT_EQ(outcomeOf(app), "1.59");
    EXPECT_EQ(app.get<Sprite>("logo").frame().size().width, 48);
    EXPECT_THAT(files().list("wusk"), ElementsAre("filelist.txt", logo));
    EXPECT_EQ(store().getString("hot_update_version"), "59");

    std::vector<std::string> asked;
    for (const auto& request : service.requests())
        asked.push_back(request.path);
    ASSERT_THAT(asked, ElementsAre("/version.json", UpdateService::pathOf("filelist.txt"), UpdateService::pathOf(logo),
                                   "/version.json"));
    EXPECT_EQ(service.requests()[2].query, (FileSet{{"seed", md5Hex(packaged)}, {"resVersion", "59"}}));
    EXPECT_TRUE(service.requests()[1].query.contains("time"));
}

TEST(HotUpdate, ABadAnswerChangesNothingAndTheNextTrySucceeds) {
    struct Case {
        const char* file;
        HttpServer::Reply reply;
        int requests = 1;
    };
    const auto listing = [](const std::string& line) { return Case{"filelist.txt", {listOf(kNew) + line}}; };
    const Case cases[] = {
        {"res/changed.txt", {"ne"}},
        {"res/changed.txt", {"NEW"}},
        {"res/changed.txt", {.body = "new", .ending = endless}},
        {"res/changed.txt", {.body = "n", .ending = cut}, 6},
        {"res/changed.txt", {.status = 500}, 6},
        {"filelist.txt", {.status = 404}, 6},
        {"filelist.txt", {.body = std::string(1 << 16, '\n'), .ending = endless}},
        {"filelist.txt", {"<html>Sign in to use this network</html>"}},
        listing("wusk/res/../../store.json|x|1"),
        listing("wusk/res/a\\b|x|1"),
        listing("/wusk/res/a|x|1"),
        listing("wusk/filelist.txt|x|1"),
        listing("wusk/res/huge|x|9223372036854775807"),
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &bad - cases);
        UpdateService service;
        service.publish(kNew);
        service.serve(UpdateService::pathOf(bad.file), bad.reply);
        ClientDriver app(service.settings(), {}, installOld);
        ASSERT_EQ(outcomeOf(app), Language::TIPS_UPDATE_FAILED);
        EXPECT_EQ(service.timesAsked(UpdateService::pathOf(bad.file)), bad.requests);
        if (bad.file == std::string_view("filelist.txt")) {
            EXPECT_EQ(std::ssize(service.requests()), 1 + bad.requests) << "no listed file is to be asked for";
        }
        EXPECT_EQ(installed(), withList(kOld));
        EXPECT_EQ(store().getString("hot_update_version"), "58");

        service.publish(kNew);
        app.tap("confirmBtn");
        EXPECT_EQ(outcomeOf(app), "1.59");
        EXPECT_EQ(installed(), withList(kNew));
    }
}

/// One file operation fails, or, as when the process is killed, that one and all that would have followed.
using DiskFault = testing::TestWithParam<bool>;

TEST_P(DiskFault, AtAnyOperationLeavesTheOldFilesOrTheNew) {
    const bool killed = GetParam();
    UpdateService service;
    service.publish(kNew);
    int leftMixed = 0;
    // The last round is the first whose update ends before the fault.
    bool struck = true;
    for (int failing = 0; struck; ++failing) {
        SCOPED_TRACE(testing::Message() << "operation " << failing);
        const TempFolder data;
        int operations = 0;
        {
            ClientDriver app(service.settings(), {.dataDir = data.path()}, installOld);
            files().failChange = [&](std::string_view) {
                return killed ? operations++ >= failing : operations++ == failing;
            };
            ASSERT_TRUE(app.waitUntil([&] {
                return (killed && operations > failing) || g_config->G_RES_VERSION == 59 || !app.boxText().empty();
            }));
            if (killed)
                leftMixed += installed() != withList(kOld) && installed() != withList(kNew);
            else
                EXPECT_EQ(installed(), withList(app.boxText().empty() ? kNew : kOld));
        }
        struck = operations > failing;

        ClientDriver app(service.settings(), {.dataDir = data.path()});
        if (installed() == withList(kOld))
            EXPECT_EQ(g_config->G_RES_VERSION, 58);
        else
            EXPECT_EQ(installed(), withList(kNew));
        EXPECT_TRUE(app.waitUntil([] { return g_config->G_RES_VERSION == 59; }));
        EXPECT_EQ(installed(), withList(kNew));
    }
    EXPECT_EQ(leftMixed > 0, killed) << "some kill must leave work for the next start";
}

INSTANTIATE_TEST_SUITE_P(HotUpdate, DiskFault, testing::Bool(),
                         [](const auto& killed) { return killed.param ? "Killed" : "Once"; });

TEST(HotUpdate, ARecoveryThatIsKilledInTurnIsFinishedByTheNext) {
    const Driver driver;
    for (const auto& [path, content] : withList(kNew))
        files().write("new/" + path, content);
    const auto killedAfter = [](int operations, const std::function<bool()>& work) {
        files().failChange = [&](std::string_view) { return operations-- <= 0; };
        const bool done = work();
        files().failChange = {};
        return !done;
    };
    const auto install = [] {
        return installFiles(files().absolute("new"), {"/res/changed.txt", "/res/more/added.txt", "/filelist.txt"});
    };
    for (int first = 0, second = 0;;) {
        SCOPED_TRACE(testing::Message() << "operations " << first << " and " << second);
        files().remove("wusk");
        installOld();
        if (!killedAfter(first, install))
            break;
        if (killedAfter(second++, undoUnfinishedInstall)) {
            ASSERT_TRUE(undoUnfinishedInstall());
        } else {
            ++first;
            second = 0;
        }
        ASSERT_EQ(installed(), withList(kOld));
    }
    EXPECT_EQ(installed(), withList(kNew));
}

TEST(HotUpdate, WhatAKilledCopyLeftHalfWrittenGoesAtTheNextStartOrInstall) {
    const std::vector<std::string> drafts = {"res/changed.txt.draft-a1B2c3", "res/more/added.txt.draft-000000",
                                             "filelist.txt.draft-Zz9yX8"};
    const std::vector<std::string> others = {"res/a.draft-1", "res/.draft-abcdef", "res/b.draft-abcdefg"};
    const auto leaveDrafts = [&] {
        installOld();
        for (const std::string& path : drafts)
            files().write("wusk/" + path, "ha");
        for (const std::string& path : others)
            files().write("wusk/" + path, "mine");
    };
    const auto leftOver = [&] {
        FileSet expected = withList(kOld);
        for (const std::string& path : others)
            expected[path] = "mine";
        EXPECT_EQ(installed(), expected);
        EXPECT_FALSE(files().exists(files().absolute("wusk/" + drafts.back())));
    };
    {
        const ClientDriver app("{}", {}, leaveDrafts);
        leftOver();
    }
    const Driver driver;
    leaveDrafts();
    files().write("new/res/same.txt", "same");
    ASSERT_TRUE(installFiles(files().absolute("new"), {"/res/same.txt"}));
    leftOver();
}

TEST(HotUpdate, HalfAnUpdateThatCannotBeUndoneIsNotUsed) {
    ClientDriver app("{}", {}, [] {
        files().write("wusk/res/half.txt", "new");
        files().write("wusk/undo/journal.txt", "+/res/half.txt\n");
        files().failChange = [](std::string_view) { return true; };
    });
    EXPECT_EQ(outcomeOf(app), "1.58");
    EXPECT_FALSE(files().exists("half.txt"));
}

} // namespace
} // namespace zq
