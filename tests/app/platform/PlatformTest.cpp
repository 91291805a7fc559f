#include "app/platform/Platform.h"

#include "app/global/Config.h"
#include "app/global/DeviceRecord.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/msg/LinkMsgs.h"
#include "app/platform/SocialApi.h"
#include "app/platform/StatisticsApi.h"
#include "driver/AppDriver.h"
#include "engine/io/KeyValueStore.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

void ignore(const std::string&) {}

/// The calls, with "$" for the string type of a signature.
std::vector<std::string> callsOf(ScriptedPhone& phone) {
    constexpr std::string_view kString = "Ljava/lang/String;";
    auto calls = phone.takeCalls();
    for (std::string& call : calls)
        while (call.find(kString) != call.npos)
            call.replace(call.find(kString), kString.size(), "$");
    return calls;
}

struct Crossing {
    std::function<void()> operation;
    /// Null where the phone is not called.
    const char* android = nullptr;
    const char* ios = nullptr;
};

std::vector<Crossing> crossings() {
    using namespace Platform;
    return {
        {getDeviceInfo, "getDeviceInfo()$", "getDeviceInfo"},
        {getAPKPackage, "getAPKPackage()$"},
        {isAppStoreVersion, nullptr, "isAppStoreVersion"},
        {getEquipmentID, "getEquipmentID()$"},
        {isdevicesInVPN, "isDeviceInVPN()Z"},
        {[] { copyMsgToClipBoard("hi"); }, "copyMsgToClipBoard($)V hi", "copyMsgToClipBoard msg=hi"},
        {[] { pictureSaveLibrary(ignore, "a"); }, "pictureSaveLibrary(I$)V <callback> a",
         "pictureSaveLibrary callback=<callback> filename=a"},
        {[] { getPhotoFromAlbum("a", ignore); }, "getPhotoFromAlbum($I)V a <callback>"},
        {[] { FacebookApi::FacebookLogin({}); }, "FacebookLogin(I)V <callback>"},
        {FacebookApi::FacebookLogout, "FacebookLogout()V"},
        {[] { FacebookApi::FacebookShare("link"); }, "FacebookShare($I)V link <callback>"},
        {[] { GoogleApi::GoogleLogin({}); }, "GoogleLogin(I)V <callback>"},
        {GoogleApi::GoogleLogout, "GoogleLogout()V"},
        {[] { shareWhatsText("hi"); }, "shareWhatsText($$)V chat.app hi"},
        {[] { chatInWhatsApp("91&x"); }, "chatInWhatsApp($$)V chat.app https://chat.example/send?phone=91%26x"},
        {[] { isInstallApp("a"); }, "isInstallApp($)Z a"},
        {getAdjustAppToken, "getAdjustAppToken()$"},
        {getAdjustCampaign, "getAdjustCampaign()$"},
        {[] { afTrackEvent("e"); }, "afTrackEvent($)V e"},
        {[] { afShoppingTrackEvent("1.5"); }, "afShoppingTrackEvent($)V 1.5"},
        {getAfCampaign, "getAfCampaign()$"},
        {[] { openUrl("link"); }, "openUrl($)V link"},
        {[] { (void)getSHA256("a"); }, "getSHA256($)$ a"},
        {[] { (void)getDecrypt("a", "b"); }, "getDecrypt($$)$ a b"},
    };
}

TEST(PhoneBridge, EachOperationCrossesOnlyOnItsPlatforms) {
    for (int number = 0; number <= 5; ++number) {
        ScriptedPhone phone(static_cast<TargetPlatform>(number));
        const AppDriver app(R"({"G_CLASS_NAME": "a/Activity", "G_WHATSAPP_API_HOST": "chat.example",
                                "G_WHATSAPP_PACKAGE": "chat.app"})");
        std::vector<std::string> expected;
        for (const auto& [operation, android, ios] : crossings()) {
            operation();
            if (const char* call = number == 3 ? android : number > 3 ? ios : nullptr)
                expected.push_back(call);
        }
        EXPECT_EQ(callsOf(phone), expected) << "platform " << number;
        EXPECT_EQ(phone.calledClass, number == 3 ? "a/Activity" : number > 3 ? "AppController" : "");
    }
}

struct OnAndroid : testing::Test {
    OnAndroid() { app.scene(); }

    ScriptedPhone phone{TargetPlatform::Android};
    AppDriver app{"{}", {.frameSize = {2340, 1080}}};
};

TEST_F(OnAndroid, MethodsAreRenamedExceptThoseWithFixedNames) {
    g_config->CallAndroidFuncTab = {{"getDeviceInfo", "a"},
                                    {"getAPKPackage", ""},
                                    {"getPhotoFromAlbum", "b"},
                                    {"getAdjustCampaign", "c"},
                                    {"openUrl", "d"}};
    (void)Platform::getDeviceInfo();
    (void)Platform::getAPKPackage();
    Platform::getPhotoFromAlbum("p", {});
    (void)Platform::getAdjustCampaign();
    Platform::openUrl("u");
    EXPECT_THAT(callsOf(phone), ElementsAre("a()$", "getAPKPackage()$", "getPhotoFromAlbum($I)V p 0",
                                            "getAdjustCampaign()$", "openUrl($)V u"));

    ScriptedPhone tablet(TargetPlatform::iPad);
    (void)Platform::getDeviceInfo();
    EXPECT_THAT(tablet.takeCalls(), ElementsAre("a"));
}

TEST_F(OnAndroid, SwitchesAndMissingAddressesStopTheirCalls) {
    g_config->G_NOT_GOOGLE = true;
    g_config->G_SUPPORT_VPN_CHECK = false;
    GoogleApi::GoogleLogin({});
    GoogleApi::GoogleLogout();
    Platform::getAdjustAppToken();
    Platform::chatInWhatsApp("91");
    EXPECT_FALSE(Platform::getAdjustCampaign() || getisdevicesInVPN());
    EXPECT_THAT(phone.takeCalls(), IsEmpty());
}

TEST_F(OnAndroid, AFailedCallIsNoAnswer) {
    phone.answers = {{"isInstallApp", false}, {"getEquipmentID", "e-1"s}, {"isDeviceInVPN", true}};
    phone.failing = {"isInstallApp", "getEquipmentID", "isDeviceInVPN", "copyMsgToClipBoard", "getAPKPackage"};
    int copies = 0;
    Platform::copyMsgToClipBoard("a", {.callback = [&](bool) { ++copies; }});
    EXPECT_FALSE(Platform::isInstallApp("a") || Platform::getEquipmentID() || getisdevicesInVPN());
    EXPECT_FALSE(Platform::getAPKPackage() || store().contains("EquipmentID"));
    EXPECT_EQ(app.toast(), "");

    phone.failing.clear();
    Platform::copyMsgToClipBoard("b", {.callback = [&](bool) { ++copies; }});
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(Platform::getEquipmentID() && getisdevicesInVPN() && !Platform::isInstallApp("a"));
    EXPECT_EQ(store().getString("EquipmentID"), "e-1");
    EXPECT_EQ(app.toast(), Language::TIPS_DOWNLOAD_WHATSAPP);
}

TEST_F(OnAndroid, SignInAnswersAreDecodedOrDropped) {
    std::vector<SocialAnswer> answers;
    GoogleApi::GoogleLogin([&](const SocialAnswer& answer) { answers.push_back(answer); });
    for (const char* text : {"oops", "[]", R"({"status": "success", "id": 42, "name": "Asha", "gender": "2"})",
                             R"({"status": "cancel", "gender": 1})", R"({"status": true})"})
        phone.callback(text);
    using enum SocialStatus;
    EXPECT_THAT(answers,
                ElementsAre(testing::FieldsAre(success, "42", "Asha", 2, ""), testing::FieldsAre(cancel, "", "", 1, ""),
                            testing::FieldsAre(error, "", "", 0, "")));

    FacebookApi::FacebookShare("link");
    EXPECT_NO_THROW(phone.callback(R"({"status": "success"})"));
}

TEST_F(OnAndroid, TheDeviceRecordHoldsWhatThePhoneGives) {
    phone.answers = {{"getDeviceInfo", R"({"brand": "Mk 7", "android_id": "id", "imei": 5})"s},
                     {"getAPKPackage", "pkg"s},
                     {"getAfCampaign", R"({"campaign": "spring"})"s}};
    g_gameGlobal->setMyIp("203.0.113.7");
    const UpLoadBaseDatas record = getUpLoadBaseData();
    EXPECT_THAT((std::vector{record.device_id, record.brand, record.android_id, record.imei, record.ios_idfa, record.ip,
                             record.ppi, record.game_version}),
                ElementsAre("pkg", "Mk 7", "id", "", "spring", "203.0.113.7", "2340X1080", "1.58"));

    phone.answers = {{"getDeviceInfo", "not JSON"s}, {"getAfCampaign", "[]"s}};
    EXPECT_EQ(getUpLoadBaseData().brand + getUpLoadBaseData().ios_idfa, "");
}

TEST(DeviceRecord, JoinsOnlyAFirstLoginAndNamesTheChannelOfTheBuild) {
    const AppDriver app;
    const auto marks = [] {
        LoginMsg request;
        addDeviceRecordToFirstLogin(request);
        return std::vector{request.unused2, request.unused3, getUpLoadBaseData().channel};
    };
    EXPECT_THAT(marks(), ElementsAre(2, 2, 0));
    g_config->G_IS_AS = true;
    EXPECT_THAT(marks(), ElementsAre(2, 100, 100));
    g_gameGlobal->setIsFirstLogin(false);
    EXPECT_THAT(marks(), ElementsAre(0, 0, 100));
}

TEST(PhoneBridge, AnIPhoneNamesItsModelAndOpensTheMessenger) {
    ScriptedPhone phone(TargetPlatform::iPhone);
    const AppDriver app;
    phone.answers = {{"getDeviceInfo", R"({"brand": "iPhone12,1"})"s}, {"isAppStoreVersion", 1.0}};
    EXPECT_EQ(getUpLoadBaseData().device_type, "iPhone12,1");
    EXPECT_EQ(getUpLoadBaseData().brand, "iPhone");
    EXPECT_TRUE(Platform::isAppStoreVersion());
    Platform::copyMsgToClipBoard("", {.toWx = true});
    Platform::copyMsgToClipBoard("a");
    Platform::copyMsgToClipBoard("b", {.toWx = true});
    EXPECT_THAT(app.openedUrls, ElementsAre("weixin://"));
}

TEST(PhoneBridge, ADesktopAnswersForItself) {
    const AppDriver app;
    EXPECT_EQ(getUpLoadBaseData().os_version, "win");
    EXPECT_EQ(getUpLoadBaseData().device_id, "");
    Platform::copyMsgToClipBoard("code", {.callback = [](bool) { ADD_FAILURE() << "only a phone calls back"; }});
    EXPECT_EQ(Platform::getMySetClipboardMSg(), "code");
    EXPECT_EQ(clipboardText(), "code");
}

TEST(Attribution, EventsGoToTheServiceThatTheServerChose) {
    const struct {
        std::optional<int> service;
        const char* settings;
        std::string phoneToken;
        std::vector<std::string> calls;
    } cases[] = {
        {{}, "{}", "q7mzt3kc2wpe", {}},
        {1, "{}", "q7mzt3kc2wpe", {"uploadAdjustNormalEvent($)V j8c4vm", "uploadAdjustPurchaseEvent($$)V t6b1zs 2.5"}},
        {1, "{}", "another", {}},
        {1, R"({"G_ADJUST_INFO": {"AppToken": ""}})", "", {}},
        {2, "{}", "", {"afTrackEvent($)V EVENT_OPEN_SHOP", "afShoppingTrackEvent($)V 2.5"}},
        {2, R"({"G_SUPPORT_APPS_FLYER": false})", "", {}},
    };
    for (const auto& test : cases) {
        ScriptedPhone phone(TargetPlatform::Android);
        const AppDriver app(test.settings);
        phone.answers["getAdjustAppToken"] = test.phoneToken;
        g_gameGlobal->setStatistics(test.service);
        StatisticsApi::prepareConfig();
        phone.takeCalls();
        StatisticsApi::uploadNormalEvent(StatisticsApi::EVENT_OPEN_SHOP);
        StatisticsApi::uploadPurchaseEvent(StatisticsApi::EVENT_PURCHASE_AMOUNT, "2.5");
        EXPECT_EQ(callsOf(phone), test.calls) << test.settings << test.phoneToken;
    }
}

TEST_F(OnAndroid, OnlyTheFirstServicesCampaignIsKept) {
    phone.answers = {{"getAdjustCampaign", "kept"s}, {"getAfCampaign", R"({"campaign": "passing"})"s}};
    for (const auto& [service, campaign] : {std::pair{0, ""}, {2, "passing"}, {0, ""}, {1, "kept"}, {2, "kept"}}) {
        g_gameGlobal->setStatistics(service);
        EXPECT_EQ(StatisticsApi::getCampaign(), campaign);
    }
}

} // namespace
} // namespace zq
