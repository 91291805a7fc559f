/*
 * Drives the login scene, its phone, register and reset popups and the test panel through taps and
 * typed text, then checks toasts, sent messages, stored accounts and the scene reached. The
 * fixture registers an empty view as the lobby, so a finished login needs only a node of the right
 * name. A test that creates a RecordingConnection can read what was sent and play the server with
 * receive(); without one, a phone login or registration goes straight to the lobby. Accounts and
 * step counts live in the key-value store, which a second start() in the same test still sees.
 */
#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/language/Language.h"
#include "app/login/GuestLoginNode.h"
#include "app/login/LoginScene.h"
#include "app/login/PhoneAccounts.h"
#include "app/login/PhoneResetLayer.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/LinkMsgs.h"
#include "app/network/NetConfig.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/core/Json.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/ScrollView.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Ten digits without a country prefix; messages that need the prefix carry 919000000001 instead.
constexpr auto kAsha = "9000000001";
constexpr auto kRavi = "9000000002";

/// "phone:password" of each remembered account.
std::vector<std::string> remembered() {
    std::vector<std::string> accounts;
    // The list comes newest first. An account whose password is not kept, or can no longer be
    // opened, ends in a bare colon, as in "9000000001:".
    for (const PhoneAccountRecord& account : loadPhoneAccounts())
        accounts.push_back(account.phone + ':' + account.password);
    return accounts;
}

// The counters are fields of one stored JSON object. A step that was never reported has no field
// and reads as 0.
int counted(const char* step) {
    return jsonField<int>(store().getJson("ReportPointMsg"), step).value_or(0);
}

struct Login : testing::Test {
    Login() { g_screens->add<ViewBase>(Screens::kLobbyScene); }

    // Taps the buttons in the given order and settles after each, so a later name may belong to a
    // popup that an earlier tap opened, as with "btnPhone" and then "btnForgot".
    LoginScene& start(std::initializer_list<const char*> taps = {}) {
        auto& scene = app.show<LoginScene>();
        for (const char* button : taps)
            press(button);
        return scene;
    }

    void press(std::string_view button) {
        app.tap(button);
        app.settle();
    }

    void enter(std::string_view number, std::string_view password) {
        app.type("phoneValue", number);
        app.type("passwordValue", password);
    }

    /// The toast that a button brings up, once it has gone again.
    std::string refusalOf(std::string_view button) {
        app.tap(button);
        return app.takeToast();
    }

    // Plays the server's answer to a password reset: the account travels in noticeContent and the
    // password in noticeTitle, so both reach the client without having been typed there.
    void confirmReset(const std::string& account, const std::string& password) {
        LoginMsgAck ack{.result = 1005};
        ack.noticeContent = account;
        ack.noticeTitle = password;
        receive(ack);
        app.settle();
    }

    bool inLobby() { return app.scene().child("lobbyView") != nullptr; }

    // Declared before app, so it is built first and destroyed last, and is there for the whole
    // life of the app.
    ScriptedPhone phone{TargetPlatform::Android};
    AppDriver app;
};

TEST_F(Login, AGuestEntersWithoutAWordToTheServer) {
    RecordingConnection wire;
    // Resource version 5 must appear on the label as "1.05".
    g_config->G_RES_VERSION = 5;
    start();
    EXPECT_EQ(app.text("versionValue"), "1.05");
    EXPECT_FALSE(app.shows("btnFacebook") || app.shows("btnGooglePlay"));
    EXPECT_EQ(g_AudioMgrInst->getBgAudioUrl(), "sound/lobby_bg.mp3");

    press("btnGuest");
    EXPECT_TRUE(inLobby());
    // Even with a connection present, the guest's way in sends nothing. Leaving the scene must
    // also reset the global pointer to it and stop naming its music.
    EXPECT_THAT(wire.all(), IsEmpty());
    EXPECT_EQ(g_gameGlobal->getLoginScene(), nullptr);
    EXPECT_EQ(g_AudioMgrInst->getBgAudioUrl(), "");
}

TEST_F(Login, TheLinksNeedAnHttpsHost) {
    start();
    // An empty host and a plain http one are both refused with a toast.
    for (const char* host : {"", "http://example.com"}) {
        g_config->G_WEB_HOST = host;
        EXPECT_EQ(refusalOf("btnPolicy1"), Language::PAGE_UNAVAILABLE) << host;
    }
    g_config->G_WEB_HOST = "https://example.com";
    press("btnPolicy1");
    press("btnPolicy2");
    // Exactly two addresses also proves that the refused taps above opened none.
    EXPECT_THAT(app.openedUrls,
                ElementsAre("https://example.com/terms_of_service.html", "https://example.com/privacy_policy.html"));
}

TEST_F(Login, ASecondLockStartsTheWaitAfresh) {
    LoginScene& scene = start();
    scene.forbLoginBtn();
    app.advance(1);
    scene.forbLoginBtn();
    // This is 2.4 s after the first lock but only 1.4 s after the second. The button comes back by
    // 1.6 s after the second lock, so a first timer left running would already have released it
    // here.
    app.advance(1.4);
    EXPECT_FALSE(app.get("btnPhone").touchEnabled());
    app.advance(0.2);
    EXPECT_TRUE(app.get("btnPhone").touchEnabled());
}

TEST_F(Login, ASocialSignInIsSentAndTheServersAnswerOpensTheLobby) {
    RecordingConnection wire;
    LoginScene& scene = start();
    scene.LoginBtnClick(LoginType::Google);
    // A cancelled sign-in shows a toast and must not reach the server.
    phone.callback(R"({"status": "cancel"})");
    app.settle();
    EXPECT_EQ(app.toast(), Language::GG_STATUS);
    EXPECT_THAT(wire.all(), IsEmpty());

    scene.LoginBtnClick(LoginType::Facebook);
    phone.callback(R"({"status": "success", "id": "77", "name": "Asha", "gender": "2", "photo": "https://p/1"})");
    const auto sent = wire.last<LoginMsg>();
    // The photo link travels in the password field, the gender text "2" becomes a number, and the
    // machine code is the MD5 of the name.
    EXPECT_EQ(std::tie(sent.unionid, sent.userName, sent.password, sent.sex, sent.machineCode),
              std::make_tuple("77", "Asha", "https://p/1", 2, md5Hex("Asha")));
    // Each attempt leaves two counts, one for the click and one for the outcome, and a cancel
    // counts as a failure. Comparing the whole object shows that no other step was counted.
    EXPECT_EQ(store().getJson("ReportPointMsg"), Json({{"GGDJ", 1}, {"GGSB", 1}, {"FBDJ", 1}, {"FBCG", 1}}));

    receive(LoginMsgAck{.player = GamePlayerVO{}, .result = g_gameConstant::CMD_EXE_OK});
    EXPECT_TRUE(inLobby());
}

TEST_F(Login, ARefusalAfterTheSceneHasGoneIsOnlyCounted) {
    start().LoginBtnClick(LoginType::Facebook);
    press("btnGuest");
    // The guest button has already replaced the scene that asked, so this answer finds no login
    // screen to show a toast on, yet the failure must still be counted.
    phone.callback(R"({"status": "error"})");
    app.settle();
    EXPECT_EQ(app.toast(), "");
    EXPECT_EQ(counted("FBSB"), 1);
}

TEST_F(Login, ThePhoneIsCheckedBeforeThePassword) {
    start({"btnPhone"});
    // With no remembered account there is nothing to list, so the button for the list is hidden.
    EXPECT_FALSE(app.shows("btnMoreAccount"));
    EXPECT_EQ(refusalOf("btnLogin"), Language::INPUT_TIPS2);
    // Nine digits, one short of a full number.
    app.type("phoneValue", "900000000");
    EXPECT_EQ(refusalOf("btnLogin"), Language::Illegal_Phone);
    app.type("phoneValue", kAsha);
    EXPECT_EQ(refusalOf("btnLogin"), Language::INPUT_PASSWORD);
    EXPECT_FALSE(inLobby());
    EXPECT_THAT(remembered(), IsEmpty());
    // Only two of the three refusals above add to this step.
    EXPECT_EQ(counted("DLSJH"), 2);
}

TEST_F(Login, ARememberedPasswordComesBackButIsNowhereInTheClear) {
    start({"btnPhone"});
    // The space is dropped on the way in: the stored password, the log check and the refilled
    // field below all use "marigold".
    enter(kAsha, "mari gold");
    press("btnLogin");
    EXPECT_TRUE(inLobby());
    EXPECT_THAT(*files().read(files().absolute("store.json")) + app.log, Not(HasSubstr("marigold")));
    using std::filesystem::perms;
    // The key file must be readable and writable by its owner and closed to everyone else.
    EXPECT_EQ(std::filesystem::status(files().absolute("accounts.key")).permissions(),
              perms::owner_read | perms::owner_write);

    // A new scene in the same app has to read the account back from the store, and the password
    // returns masked until the switch is pressed.
    start({"btnPhone"});
    EXPECT_EQ(app.text("passwordValue"), "marigold");
    EXPECT_TRUE(app.get<EditBox>("passwordValue").password());
    press("btnSwitchPSW");
    EXPECT_FALSE(app.get<EditBox>("passwordValue").password());

    // A key of the right length but other content cannot open the sealed password. The account
    // stays in the list and only its password comes back empty.
    files().write("accounts.key", std::string(kSealKeySize, 'x'));
    EXPECT_THAT(remembered(), ElementsAre("9000000001:"));
}

TEST_F(Login, ADamagedAccountListCountsAsEmpty) {
    // In turn: broken JSON, an object in place of the array, and an array holding a bare number, a
    // numeric phone and a record whose status is false. None may throw or yield an account.
    for (const char* stored :
         {"[", R"({"a": {"phone": "1"}})", R"([3, {"phone": 4}, {"phone": "1", "status": false}])"}) {
        store().setString("LocalPhoneLoginAccount", stored);
        EXPECT_THAT(remembered(), IsEmpty()) << stored;
    }
}

TEST_F(Login, AnAccountIsPickedAndADeletedOneStaysDeleted) {
    // Remembered first, so it stands second in the list: index 1 is kAsha with password "one".
    rememberPhoneAccount(kAsha, "one");
    rememberPhoneAccount(kRavi, "two");
    start({"btnPhone", "btnMoreAccount"});
    app.tap(app.get<ListView>("accountList").items().at(1)->get("account"));
    EXPECT_EQ(app.text("passwordValue"), "one");
    EXPECT_FALSE(app.shows("panelMoreAccount"));

    press("btnMoreAccount");
    app.tap(app.get<ListView>("accountList").items().at(1)->get("btnDel"));
    // The deleted account was the one filled in, so both fields are emptied along with its row.
    EXPECT_EQ(app.text("phoneValue") + app.text("passwordValue"), "");
    EXPECT_EQ(app.get<ListView>("accountList").items().size(), 1U);
    press("btnMoreAccount");
    enter(kRavi, "three");
    press("btnLogin");
    // Saving the next login must not bring the deleted account back, and kRavi's record is
    // replaced, not doubled.
    EXPECT_THAT(remembered(), ElementsAre("9000000002:three"));
}

TEST_F(Login, RegisteringAKnownPhoneUpdatesItsRecord) {
    rememberPhoneAccount(kAsha, "old");
    rememberPhoneAccount(kRavi, "two");
    start({"btnPhone", "btnRegister"});
    EXPECT_FALSE(app.shows("btnGetOTP"));
    EXPECT_EQ(refusalOf("btnConfirm"), Language::INPUT_NICKNAME);
    app.type("nameValue", "A");
    enter(kAsha, "new");
    press("btnConfirm");
    EXPECT_TRUE(inLobby());
    // The known phone gets the new password and moves from second place to the front without a
    // duplicate.
    EXPECT_THAT(remembered(), ElementsAre("9000000001:new", "9000000002:two"));
    EXPECT_THAT(counted("ZCTL"), testing::AnyOf(3, 4));
}

TEST_F(Login, NoPopupKeepsAPasswordAgainstTheUsersChoice) {
    RecordingConnection wire;
    // The choice not to keep passwords is made once here and must hold for the login, registration
    // and reset that follow.
    start({"btnPhone", "panelIgnorePSW"});
    enter(kAsha, "one");
    press("btnLogin");

    start({"btnPhone", "btnRegister"});
    app.type("nameValue", "R");
    enter(kRavi, "two");
    press("btnConfirm");

    start({"btnPhone", "btnForgot"});
    confirmReset("9000000003", "three");
    // The phones are still remembered, newest first; only the passwords are left out. The third
    // number was never typed and comes from the server's answer.
    EXPECT_THAT(remembered(), ElementsAre("9000000003:", "9000000002:", "9000000001:"));
}

TEST_F(Login, TheCodeButtonCountsDownFromThirty) {
    RecordingConnection wire;
    start({"btnPhone", "btnForgot"});
    EXPECT_EQ(refusalOf("btnGetOTP"), Language::INPUT_TIPS2);
    app.type("phoneValue", kAsha);
    app.tap("btnGetOTP");
    // The tap above starts the count. After 1 s the label reads 30S, after 30 s 1S and after 31 s
    // OTP again, and the tap at the start of each round falls within the wait and is ignored.
    for (const auto& [seconds, word] : {std::pair{1, "30S"}, {29, "1S"}, {1, "OTP"}}) {
        app.tap("btnGetOTP");
        app.advance(seconds);
        EXPECT_EQ(app.text("btnGetOTPWord"), word);
    }
    // One message in all: neither the refused tap without a phone nor the three taps during the
    // count sent any.
    ASSERT_EQ(wire.all().size(), 1U);
    const auto sent = wire.last<MobileCodeMsg>();
    EXPECT_EQ(std::tie(sent.phoneNumber, sent.operation, sent.unused2), std::make_tuple("919000000001", 2, 1));
    app.tap("btnGetOTP");
    EXPECT_EQ(wire.all().size(), 2U);
}

TEST_F(Login, AConfirmedResetFillsInTheNewPassword) {
    start({"btnPhone", "btnForgot"});
    enter(kAsha, "new");
    EXPECT_EQ(refusalOf("btnConfirm"), Language::INPUT_TIPS3);
    app.type("otpValue", "123456");
    // No connection exists yet, so a complete form is refused with the connection toast; the same
    // tap goes out once there is one.
    EXPECT_EQ(refusalOf("btnConfirm"), Language::TIPS_CONNETSERVERFAILD);

    RecordingConnection wire;
    press("btnConfirm");
    const auto sent = wire.last<RegisterPlayerMsg>();
    // The account goes without the prefix and refereePhone with it, and the code typed as text is
    // sent as a number.
    EXPECT_EQ(std::tie(sent.account, sent.refereePhone, sent.password, sent.mobileCode, sent.unused1),
              std::make_tuple(kAsha, "919000000001", "new", 123456, 1));

    confirmReset(kAsha, "new");
    // The answer closes the reset popup and fills the login popup with the account and new
    // password.
    EXPECT_EQ(app.find<PhoneResetLayer>(), nullptr);
    EXPECT_EQ(app.text("phoneValue") + app.text("passwordValue"), "9000000001new");
}

TEST_F(Login, TheTestPanelIsForDevelopersAndOpensWithoutAConnection) {
    LoginScene& scene = start();
    // Without the config switch the call opens nothing.
    scene.openGuestLogin();
    EXPECT_EQ(app.find<GuestLoginNode>(), nullptr);
    g_config->G_GUEST_LOGIN = true;
    scene.openGuestLogin();
    app.settle();

    press("serverPanel/panelLocal");
    EXPECT_EQ(g_netConfig->serverConfig.at(0).ip, "127.0.0.1");
    press("updatePanel/panelAlpha");
    app.tapAt(app.get("updatePanel/panelDevelop").worldBox().center());
    EXPECT_EQ(store().getInt("Hot_Update_Select_Index"), 3);
}

TEST_F(Login, ASimulatedUserSignsInWithItsNumber) {
    RecordingConnection wire;
    // This value is sent as the password, in the field where a social sign-in puts its photo link.
    g_config->G_TEST_LOGIN_PASSWORD = "https://p/2";
    app.show<GuestLoginNode>();
    EXPECT_EQ(refusalOf("btnUser1"), Language::INPUT_ACCOUNTTIPS);
    app.type("nameValue", "abc");
    // A name alone is not enough for this button. The numbered one below supplies the number and
    // joins it to the name: "abc" and 2 give "abc_2".
    EXPECT_EQ(refusalOf("btnLogin"), Language::INPUT_ACCOUNTTIPS);
    press("btnUser2");
    EXPECT_EQ(wire.last<LoginMsg>().unionid, "abc_2");
    EXPECT_EQ(wire.last<LoginMsg>().password, "https://p/2");

    app.show<GuestLoginNode>();
    // A new panel offers the name as typed, without the number.
    EXPECT_EQ(app.text("nameValue"), "abc");
}

} // namespace
} // namespace zq
