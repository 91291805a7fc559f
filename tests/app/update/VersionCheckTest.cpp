/*
 * Runs the update check against a test server and compares what it reports with the expected
 * verdict. The fixture gathers the reports of the callback in one string and the log lines in
 * another. A test offers or serves an answer, lets the check run past its time limit, and gets the
 * verdict as text, followed by a version when the check hands over an entry.
 */
#include "app/global/Config.h"
#include "app/update/UpdateQuickCheckTool.h"
#include "driver/AppDriver.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "support/UpdateService.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

struct VersionCheck : testing::Test {
    void begin() {
        // Nothing separates two reports, so a second one from the same check makes the string
        // longer and fails the comparison.
        tool.checkNeedUpdate([this](int verdict, const std::optional<VersionEntry>& entry) {
            outcomes += entry ? fmt::format("{} for {}.{}", verdict, entry->appVersion, entry->resVersion)
                              : std::to_string(verdict);
        });
    }

    /// All that one check reports, up to and beyond its time limit.
    std::string check() {
        begin();
        finishRequests(http());
        // Longer than the time limit, which is over by 3.1 seconds in the stalled case below, so a
        // late second verdict is caught.
        app.advance(4);
        return std::exchange(outcomes, {});
    }

    UpdateService service;
    AppDriver app{service.settings()};
    UpdateQuickCheckTool tool;
    std::string outcomes;
    std::string log;
    Subscription logging = redirectLog([this](std::string_view line) { log.append(line).append("\n"); });
};

TEST_F(VersionCheck, JudgesAnEntry) {
    store().setString("_playerIndex", "7");
    // The outcomes fit a running version of 1.58: a higher appVersion gives 1, a higher resVersion
    // under the same appVersion gives 2, anything else 0. Lists match by whole parts between the
    // bars: "1.580" does not prohibit 1.58, and "77" does not pick player 7, while "6|7" does and
    // brings in 1.60.
    const std::pair<const char*, const char*> cases[] = {
        {R"("appVersion": 1, "resVersion": 59)", "2 for 1.59"},
        {R"("appVersion": 2, "resVersion": 1)", "1 for 2.1"},
        {R"("appVersion": 1, "resVersion": 58)", "0 for 1.58"},
        {R"("appVersion": 0, "resVersion": 99)", "0 for 0.99"},
        {R"("appVersion": 1, "resVersion": 59, "prohibitVersions": "1.5|1.58")", "0"},
        {R"("appVersion": 1, "resVersion": 59, "prohibitVersions": "1.580", "appStoreVersion": "a||b")", "2 for 1.59"},
        {R"("appVersion": 1, "resVersion": 58, "testId": "6|7", "testAppVersion": 1, "testResVersion": 60)",
         "2 for 1.60"},
        {R"("appVersion": 1, "resVersion": 58, "testId": "77", "testAppVersion": 1, "testResVersion": 60)",
         "0 for 1.58"},
    };
    for (const auto& [members, outcome] : cases) {
        service.offer(members);
        EXPECT_EQ(check(), outcome) << members;
    }
    EXPECT_EQ(log, "");
    // 2.1 gave verdict 1 above; with the store version in the list, the check reports 0 and hands
    // over no entry.
    g_config->G_APP_STORE_VERSION = "b";
    service.offer(R"("appVersion": 2, "resVersion": 1, "appStoreVersion": "a|b")");
    EXPECT_EQ(check(), "0");
}

TEST_F(VersionCheck, AnEntryThatDoesNotParseIsLoggedByItsField) {
    store().setString("_playerIndex", "7");
    // 59.0 is refused although its value is whole, and 3000000000 lies beyond 2147483647, the most
    // that a 32-bit int holds.
    const std::pair<const char*, const char*> cases[] = {
        {R"("appVersion": 1, "resVersion": 59.5)", "linux.resVersion must be a whole number"},
        {R"("appVersion": 1, "resVersion": 59.0)", "linux.resVersion must be a whole number"},
        {R"("appVersion": 1, "resVersion": 1e30)", "linux.resVersion must be a whole number"},
        {R"("appVersion": 1, "resVersion": 3000000000)", "linux.resVersion must be a whole number"},
        {R"("appVersion": "2", "resVersion": 59)", "linux.appVersion must be a whole number"},
        {R"("appVersion": 1)", "linux.resVersion must be a whole number"},
        {R"("appVersion": 1, "resVersion": 58, "testId": "7")", "linux.testAppVersion must be a whole number"},
    };
    for (const auto& [members, cause] : cases) {
        service.offer(members);
        EXPECT_EQ(check(), "-3") << members;
        EXPECT_THAT(std::exchange(log, {}), testing::HasSubstr(cause)) << members;
    }
}

TEST_F(VersionCheck, EveryBadAnswerGivesOneVerdict) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "-1"}, {"<html>", "-3"}, {"[1]", "-3"}, {R"({"linux": 1})", "-3"}, {R"({"ios": {}})", "-3"}};
    for (const auto& [body, outcome] : cases) {
        service.serve("/version.json", {body});
        EXPECT_EQ(check(), outcome) << body;
        // The string_view makes this compare characters, not pointers. An empty body must log
        // nothing, a -3 must log something.
        EXPECT_EQ(std::exchange(log, {}).empty(), outcome == std::string_view("-1")) << body;
    }
    service.serve("/version.json", {.body = "{", .ending = HttpServer::Ending::stall});
    begin();
    app.advance(3.1);
    EXPECT_EQ(outcomes, "-2");
    EXPECT_EQ(http().pendingCount(), 0U);
}

TEST_F(VersionCheck, AsksTheChosenSourceAndKeepsItsContact) {
    g_config->G_HOT_UPDATE_URL_LIST[2].url = service.url("/test/");
    service.serve("/test/version.json",
                  {R"({"linux": {"appVersion": 1, "resVersion": 58, "email": "a@example.com"}})"});
    store().setString("whatsApp", "stale");
    // The stored number counts from 1, so 3 picks entry 2 of the list.
    store().setInt("Hot_Update_Select_Index", 3);
    EXPECT_EQ(check(), "0 for 1.58");
    EXPECT_EQ(service.requests().at(0).query.at("time"), "1768478400");
    // The answer has no whatsApp, so the stale one must be wiped, not kept.
    EXPECT_EQ(store().getString("email") + '|' + store().getString("whatsApp"), "a@example.com|");
    EXPECT_TRUE(hotUpdateAllowsPlainHttp());

    // With no choice stored another source is asked, as the different version shows, and plain
    // HTTP is no longer allowed.
    store().remove("Hot_Update_Select_Index");
    EXPECT_EQ(check(), "2 for 1.59");
    EXPECT_FALSE(hotUpdateAllowsPlainHttp());
}

} // namespace
} // namespace zq
