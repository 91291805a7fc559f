/*
 * Runs the web requests against a local server and compares what callbacks, log and stored state
 * make of the answers. A test sets the reply, starts a call and waits for it to finish before the
 * next one, so results arrive in a known order. The look-up addresses come from the shared
 * configuration, which tests point at the server. The funnel tests add a store of counts and a
 * wall clock that they move by hand.
 */
#include "app/global/WebCalls.h"

#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/global/RecordManager.h"
#include "app/msg/Records.h"
#include "driver/AppDriver.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "support/HttpServer.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct WebCalls : testing::Test {
    // Declared before app, so it still stands while the app is torn down.
    HttpServer server;
    AppDriver app;
    std::vector<std::string> heard;
    JsonCallbacks callbacks{[this](const Json& answer) { heard.push_back(toText(answer)); },
                            [this](int status) { heard.push_back("status " + std::to_string(status)); }};
};

TEST_F(WebCalls, AnAnswerIsJsonAFailureOrNothing) {
    // The page that is not JSON reaches neither callback. 207 counts as a failure although it is
    // in the 200 range and its body is valid.
    for (const HttpServer::Reply& reply : {HttpServer::Reply{"[1]", 201}, {"<html>"}, {"[2]", 207}, {"[3]", 500}}) {
        server.serve("/", reply);
        requestH5Post(server.url(), callbacks);
        // A call with empty callbacks has to get through each of these answers too.
        post(server.url(), "unheard", {});
        finishRequests(http());
    }
    EXPECT_THAT(heard, ElementsAre("[1]", "status 207", "status 500"));
}

TEST_F(WebCalls, OnlyAJsonPostNamesItsType) {
    for (const bool isJson : {true, false}) {
        post(server.url(), "body", callbacks, isJson);
        finishRequests(http());
    }
    const auto requests = server.requests();
    EXPECT_EQ(requests.at(0).body, "body");
    EXPECT_EQ(requests.at(0).headers.at("Content-Type"), "application/json");
    EXPECT_FALSE(requests.at(1).headers.contains("Content-Type"));
}

TEST_F(WebCalls, ThePublicAddressIsTakenOnlyFromASuccess) {
    // The address already has a query, so the app parameter must be joined to it, and its own
    // ampersand must be escaped to arrive whole.
    g_config->G_IP_LOOKUP_URL = server.url("/ip?v=2");
    g_config->G_IP_LOOKUP_APP = "a&b";
    // Four replies lead to three calls: a refusal by code and data of the wrong type give an empty
    // address, while status 503 is just logged. The empty ones come before the good address, which
    // the 503 then leaves in place.
    for (const HttpServer::Reply& reply : {HttpServer::Reply{R"({"code": 1, "data": {"ip": "192.0.2.1"}})"},
                                           {R"({"code": 0, "data": 5})"},
                                           {R"({"code": 0, "data": {"ip": "192.0.2.2"}})"},
                                           {"{}", 503}}) {
        server.serve("/ip", reply);
        requestMyIp([&](const std::string& ip) { heard.push_back(ip); });
        finishRequests(http());
    }
    EXPECT_THAT(heard, ElementsAre("", "", "192.0.2.2"));
    EXPECT_EQ(g_gameGlobal->getMyIp(), "192.0.2.2");
    EXPECT_THAT(app.log, HasSubstr("error : 503"));
    EXPECT_EQ(server.requests().at(0).query.at("app"), "a&b");
    EXPECT_THAT(server.requests().at(0).headers.at("User-Agent"), testing::StartsWith("Mozilla/5.0"));
}

TEST_F(WebCalls, TheAnswerIsPrintedWithoutWhatATerminalWouldActOn) {
    g_config->G_IP_LOOKUP_URL = server.url("/ip");
    // The reply holds a control sequence introducer, a mark that reverses text direction and a
    // bell. The log shows them as escapes but prints the rupee sign, and the stored address keeps
    // the characters themselves.
    server.serve("/ip", {R"({"code": 0, "data": {"ip": "\u009b2J\u202e\u0007\u20b9"}})"});
    requestMyIp();
    finishRequests(http());
    EXPECT_THAT(app.log, HasSubstr(R"("ip":"\u009b2J\u202e\u0007₹")"));
    EXPECT_EQ(g_gameGlobal->getMyIp(), "\u009b2J\u202e\a₹");
}

TEST_F(WebCalls, OnlyOneCountryIsRefused) {
    g_config->G_IP_COUNTRY_URL = server.url("");
    std::vector<bool> verdicts;
    // The last answer has no data at all; not knowing the country allows the player.
    for (const char* answer : {R"({"code": 200, "data": {"countryCode": "CN"}})",
                               R"({"code": 200, "data": {"countryCode": "IN"}})", R"({"code": 500})"}) {
        server.serve("/ip-info", {answer});
        requestDeviceNetWorkeAreas([&](bool allowed) { verdicts.push_back(allowed); });
        finishRequests(http());
    }
    EXPECT_THAT(verdicts, ElementsAre(false, true, true));
}

TEST_F(WebCalls, ALookUpThatTricklesEndsAtItsTimeLimit) {
    g_config->G_IP_LOOKUP_URL = server.url("/ip");
    server.serve("/ip", {.body = R"({"code": 0, "data": {"ip": "192.0.2.1"}})", .ending = HttpServer::Ending::trickle});
    requestMyIp([&](const std::string& ip) { heard.push_back(ip); });
    // The limit is 10 s for the whole answer, however steadily bytes arrive: at 9.9 s the request
    // is pending, at 10.1 s it is gone.
    app.advance(9.9);
    ASSERT_EQ(http().pendingCount(), 1u);
    app.advance(0.2);
    EXPECT_EQ(http().pendingCount(), 0u);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(app.log, HasSubstr("error : 0 (timeout: no answer within 10 s)"));
}

TEST_F(WebCalls, TheLogNamesWhatWentWrong) {
    server.serve("/cut", {.body = "{", .ending = HttpServer::Ending::cut});
    server.serve("/astray", {.status = 302, .headers = {{"Location", "http://127.0.0.2/ip"}}});
    // Failures without a usable HTTP answer are logged as 0 with a reason, a plain 404 by its
    // status. The rule for plain http applies to the target of a redirect as well as to the first
    // address.
    const std::pair<std::string, std::string> failures[] = {
        {"http://127.0.0.2/ip", "error : 0 (badAddress: plain http goes only to loopback)"},
        {server.url("/astray"),
         "error : 0 (badAddress: the redirect to http://127.0.0.2/ip is refused: plain http goes only to loopback)"},
        // In libcurl's words.
        {server.url("/cut"), "error : 0 (network: "},
        {server.url("/absent"), "error : 404\n"},
    };
    for (const auto& [url, line] : failures) {
        g_config->G_IP_LOOKUP_URL = url;
        requestMyIp();
        finishRequests(http());
        EXPECT_THAT(app.log, HasSubstr("get " + url + "?app=" + urlEncode(g_config->G_IP_LOOKUP_APP) + " " + line));
    }
}

struct Funnel : WebCalls {
    static std::string counts() { return store().getString("ReportPointMsg"); }
    void uploadAfter(int seconds, const char* answer, int switchedOff = 0) {
        // The switch and the upload address sit in the same entry, so each call can turn reporting
        // off or on.
        g_gameGlobal->setSystemConfigParaTable({{.paraID = 7050, .pro_3 = switchedOff, .valueStr = server.url()}});
        server.serve("/", {answer});
        wallClock().advance(seconds);
        g_RecordManager->reportPointMsg();
        finishRequests(http());
    }
};

TEST_F(Funnel, StepsAddUpOverWhateverWasStored) {
    // This is valid JSON but no object, so it is logged and counting starts afresh.
    store().setString("ReportPointMsg", "[1]");
    // The repeated step adds up to 2. The three after it leave a single count, so steps without an
    // entry are passed over.
    for (const FunnelStep step : {FunnelStep::registerPhoneEdited, FunnelStep::registerPhoneEdited, shopItemBought(8),
                                  shopItemBought(9), FunnelStep(25)})
        g_RecordManager->addReportPoint(step);
    g_RecordManager->addReportPoint(FunnelStep::shopSeconds, 37);
    EXPECT_EQ(counts(), R"({"CZDJ50000":1,"CZTL":37,"ZCSJH":2})");
    EXPECT_THAT(app.log, HasSubstr("ReportPointMsg"));
}

TEST_F(Funnel, UploadsEveryFiveMinutesUntilTheCountsAreAccepted) {
    constexpr auto kAccepted = R"({"code": 10000})";
    g_gameGlobal->getMyselfInfo().playerIndex = 7;
    g_RecordManager->addReportPoint(FunnelStep::shopOpened);
    // While switched off nothing is sent and no waiting time begins, so the next call may send at
    // once.
    uploadAfter(0, kAccepted, 1);
    // The refused upload keeps the counts but still starts the five minutes: 299 s later nothing
    // goes out, and one second more makes 300.
    uploadAfter(0, R"({"code": 10001})");
    uploadAfter(299, kAccepted);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, R"(uid=7&gameVersion=1.58&eventList={"CZJR":1})");
    EXPECT_FALSE(server.requests()[0].headers.contains("Content-Type"));
    EXPECT_EQ(counts(), R"({"CZJR":1})");

    uploadAfter(1, kAccepted);
    EXPECT_EQ(counts(), "{}");
    uploadAfter(300, kAccepted);
    EXPECT_EQ(server.requests().size(), 2u) << "there is nothing to send";
}

} // namespace
} // namespace zq
