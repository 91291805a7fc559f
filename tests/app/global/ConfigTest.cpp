/*
 * Builds Config objects from JSON texts and checks what comes out. Given settings replace the
 * defaults and the others stay, a faulty text makes the constructor throw with a message that
 * names the fault, and some values depend on the platform whatever the text asks for. All of this
 * happens during construction, so a test needs only a text and, for the platform, a scripted phone
 * that exists beforehand.
 */
#include "app/global/Config.h"

#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

TEST(Config, OverridesByNameAndKeepsTheRest) {
    const Config config(R"({"G_RES_VERSION": 5, "G_SERVER_SUPPORT_PAY_BACK": false, "G_WEB_HOST": "https://a/",
        "G_HOT_UPDATE_URL_LIST": [{"url": "http://dev.example:8080/download/"}, {}, {"status": false},
            {"url": "https://b/hot"}], "G_IP_LOOKUP_URL": "http://127.0.0.1:9/ip", "G_PAY_SCHEMES": ["upi"],
        "G_ADJUST_INFO": {"EventConfig": {"EVENT_REGISTER": "abc123"}}})");
    // The resource version is padded to two digits, so 5 gives 1.05 and not 1.5.
    EXPECT_EQ(config.versionLabel(), "1.05");
    // The setting G_SERVER_SUPPORT_PAY_BACK lands in a field of another name.
    EXPECT_FALSE(config.G_OPEN_PAY_BACK);
    // The web host loses its closing slash, while the update address below gains one.
    EXPECT_EQ(config.G_WEB_HOST, "https://a");
    // This address comes from the fourth entry of the list; the empty object before it only keeps
    // a place.
    EXPECT_EQ(config.G_HOT_UPDATE_URL, "https://b/hot/");
    EXPECT_EQ(config.G_HOT_UPDATE_URL_LIST[0].url, "http://dev.example:8080/download/");
    EXPECT_FALSE(config.G_HOT_UPDATE_URL_LIST[2].status);
    EXPECT_EQ(config.G_ADJUST_INFO.EventConfig.at("EVENT_REGISTER"), "abc123");
    // The one given token is merged into the table of five events instead of replacing it.
    EXPECT_EQ(config.G_ADJUST_INFO.EventConfig.size(), 5u);
}

TEST(Config, AMistakeIsNamed) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, const char*> cases[] = {
        {"{", "JSON object"},
        // The JSON reader would stop at a NUL and never see what follows it.
        {"{}\0{\"G_TYPO\": 1}"sv, "the settings have a NUL byte at offset 2"},
        {"{\"G_SUPPORT_EMAIL\": \"a\"}\0,\"G_WEB_HOST\": \"http://a\"}"sv, "a NUL byte at offset 24"},
        {"{\"DEBUG\": 1 \0}"sv, "a NUL byte at offset 12"},
        {"[]", "JSON object"},
        {R"({"G_TYPO": 1})", "unknown setting G_TYPO"},
        {R"({"G_IS_OPEN_UPDATE": "yes"})", "G_IS_OPEN_UPDATE must be true or false"},
        {R"({"DEBUG": 1.5})", "DEBUG must be a whole number"},
        {R"({"DEBUG": 99999999999})", "DEBUG must be a whole number"},
        {R"({"G_SERVER_SELECTED": 5})", "G_SERVER_SELECTED must be from 1 to 4"},
        {R"({"G_HOT_UPDATE_URL_LIST": [{}]})", "must be a list of 4"},
        {R"({"G_SERVER_LISTS": [[], [{"host": "a"}], [], []]})", "unknown setting G_SERVER_LISTS[1][0].host"},
        {R"({"G_SERVER_LISTS": [[{"port": 70000}], [], [], []]})", "port from 0 to 65535"},
        {R"({"G_SUPPORT_EMAIL": "a\u0000@example.com"})", "G_SUPPORT_EMAIL must be a text without a NUL"},
        {R"({"G_PAY_GATEWAY_URL": "file:///etc/passwd"})", "G_PAY_GATEWAY_URL must be an https address, or plain"},
        {R"({"G_PAY_GATEWAY_URL": "http://pay.example"})", "G_PAY_GATEWAY_URL must be an https address, or plain"},
        {R"({"G_IP_LOOKUP_URL": "http://127.0.0.2/ip"})", "G_IP_LOOKUP_URL must be an https address, or plain"},
        {R"({"G_IP_COUNTRY_URL": "https://"})", "G_IP_COUNTRY_URL must be an https address, or plain"},
        {R"({"G_WEB_HOST": "javascript:void"})", "G_WEB_HOST must be an https address"},
        {R"({"G_WEB_HOST": "http://127.0.0.1"})", "G_WEB_HOST must be an https address"},
        {R"({"G_HOT_UPDATE_URL_LIST": [{}, {}, {}, {"url": "http://hot.example/"}]})",
         "G_HOT_UPDATE_URL_LIST[3].url must be an https address, or plain http to loopback"},
        {R"({"G_HOT_UPDATE_URL_LIST": [{"url": "ftp://a/"}, {}, {}, {}]})",
         "G_HOT_UPDATE_URL_LIST[0].url must be an http or https address"},
        {R"({"G_PAY_SCHEMES": ["upi", "upi:"]})", "G_PAY_SCHEMES[1] must be a scheme name"},
        {R"({"G_PAY_SCHEMES": ["upi", "http"]})", "G_PAY_SCHEMES[1] must be a scheme name that the client may open"},
        {R"({"G_PAY_SCHEMES": ["File"]})", "G_PAY_SCHEMES[0] must be"},
        {R"({"G_PAY_SCHEMES": ["javascript"]})", "G_PAY_SCHEMES[0] must be"},
        {R"({"G_PAY_SCHEMES": ["data"]})", "G_PAY_SCHEMES[0] must be"},
        {R"({"G_SUPPORT_EMAIL\u0000": ""})", "a name in the settings has a NUL"},
        {R"({"CallAndroidFuncTab": {"getSHA256\u0000": "sha"}})", "a name in setting CallAndroidFuncTab has a NUL"},
        {R"({"G_ADJUST_INFO": {"EventConfig": {"E\u0000": "t"}}})", "a name in setting G_ADJUST_INFO.EventConfig has"},
        {R"({"G_HOT_UPDATE_URL_LIST": [{"url\u0000": ""}, {}, {}, {}]})", "G_HOT_UPDATE_URL_LIST[0] has a NUL"},
        {R"({"G_WHATSAPP_API_HOST": "chat.example/a?b"})", "G_WHATSAPP_API_HOST must be a host name"},
        {R"({"G_SERVER_LISTS": [[], [], [{"ip": "::1"}, {"ip": "a b"}], []]})",
         "G_SERVER_LISTS[2][1].ip must be a host name or address"},
    };
    // Only a part of the message is compared, so the wording around it may change, but the
    // exception type may not.
    for (const auto& test : cases)
        EXPECT_THAT([&] { Config{test.first}; },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(test.second)));
}

TEST(Config, FitsItselfToThePlatform) {
    // The loop casts the numbers 0 to 5 to platforms; from 4 on the iOS version 7 from the text
    // applies, below that the app version stays 1.
    for (int number = 0; number <= 5; ++number) {
        const ScriptedPhone phone(static_cast<TargetPlatform>(number));
        const Config config(R"({"G_IOS_APP_VERSION": 7, "G_IS_OPEN_UPDATE": true, "G_IS_ONLY_ME": false})");
        EXPECT_EQ(config.G_APP_VERSION, number >= 4 ? 7 : 1);
        EXPECT_EQ(config.G_IS_ONLY_ME, number == 0 || number == 2);
        // The text asks for updates on and only-me off. On platforms 0 and 2 both are overruled,
        // on the others both hold, so the two always differ.
        EXPECT_NE(config.G_IS_OPEN_UPDATE, config.G_IS_ONLY_ME);
    }
}

} // namespace
} // namespace zq
