/*
 * Exercises the login exchange in both directions: requests go out through login_data, answers
 * come in through hear(), and the rig's wire, log and screen show what followed. g_gameGlobal,
 * g_UserDataTable and the kept login record carry state from one to the other, so several tests
 * log in first and then inspect what an answer changed. Tests that need another platform, or a
 * fresh start for each case, build their own DispatchRig; the others inherit one through
 * LoginFlow.
 */
#include "DispatchFixture.h"
#include "app/global/IapOrders.h"
#include "app/global/UserData.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/Link.h"
#include "app/network/MsgCache.h"
#include "app/network/login_data.h"
#include "app/popMsg/LoadingView.h"
#include "engine/io/KeyValueStore.h"
#include "host/Restart.h"

namespace zq {
namespace {

using enum Cmd;
using namespace g_gameConstant;
using test::DispatchRig;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

// The values can be told apart: diamond 300 and realDiamond 200 add up to 500 in the session, and
// the password is a word that can be searched for in the log. No unionid is set, which the test of
// a second answer relies on.
LoginMsgAck welcome() {
    return {.player = GamePlayerVO{.playerID = "id",
                                   .account = "asha",
                                   .password = "s3cret",
                                   .playerName = "Asha",
                                   .diamond = 300,
                                   .playerIndex = 731},
            .result = CMD_EXE_OK,
            .clientParma = {{.paraID = 80052}},
            .noticeTitle = "bottom",
            .noticeContent = "popup",
            .realDiamond = 200,
            .phoneNumber = "919876543210"};
}

struct LoginFlow : testing::Test, DispatchRig {};

TEST(LoginRequest, AFirstLoginIntroducesTheDevice) {
    const struct {
        TargetPlatform platform;
        int channel;
        const char* line;
    } cases[] = {{TargetPlatform::Android, 0, R"(af-dk-data:{"campaign":"spring"})"},
                 {TargetPlatform::iPhone, 3, "af-dk-data:接口获取失败"}};
    for (const auto& c : cases) {
        DispatchRig rig(c.platform);
        // The phone has a campaign answer ready on both platforms, yet the iPhone line is expected
        // to carry the failure text, so only Android makes use of it.
        rig.phone.answers["getAfCampaign"] = std::string(R"({"campaign":"spring"})");
        login_data::login({.machineCode = "machine"});
        EXPECT_THAT(rig.wire.commands(), ElementsAre(MSG_CUSTOMER_SEND_MSG, MSG_GAME_LOGIN));
        EXPECT_EQ(rig.wire.last<CustomerSendMas>().content, c.line);
        const auto request = rig.wire.last<LoginMsg>();
        EXPECT_EQ(request.machineCode, "machine");
        EXPECT_EQ(request.iTargetPlatfrom, static_cast<int>(c.platform));
        EXPECT_EQ(request.clientVersion, 158);
        EXPECT_EQ(request.deviceInfo.ppi, "1280X720");
        EXPECT_THAT((std::array{request.unused2, request.unused3, request.unused5}), ElementsAre(2, c.channel, 1));
        EXPECT_TRUE(LoadingView::isOpen());

        rig.wire.clear();
        g_gameGlobal->setIsFirstLogin(false);
        // Sends the kept request again. With the first-login flag off, the campaign line is left
        // out, so one command is expected instead of two.
        rig.hear(CheckPlayerExist{.please_re_login = 1});
        EXPECT_THAT(rig.wire.commands(), ElementsAre(MSG_GAME_LOGIN));
        EXPECT_EQ(rig.wire.last<LoginMsg>().unused2, 0);
    }
}

TEST_F(LoginFlow, APhoneLoginCannotBeRepeatedButMarksLaterLogins) {
    // Had the phone login left this earlier record in place, the request to log in again would
    // send it and the count below would be 2.
    login_data::setLoginData({.account = "former"});
    login_data::loginByPhoneNum({.phoneNumber = "919876543210"});
    hear(CheckPlayerExist{.please_re_login = 1});
    EXPECT_THAT(wire.sent<LoginMsg>(), SizeIs(1));
    login_data::login({});
    for (const LoginMsg& request : wire.sent<LoginMsg>())
        EXPECT_EQ(request.unused1, 3);
}

TEST_F(LoginFlow, TheAnswerFillsTheSessionAndAsksWhatWasLeftOpen) {
    const Scene* lobby = &app.scene();
    // Runs before the answer is taken into the session, so it notes an empty playerID and the
    // first call reads "before:" with nothing behind it.
    listen<LoginMsgAck>(app.scene(), [&] { calls.push_back("before:" + g_gameGlobal->getMyselfInfo().playerID); });
    listen(app.scene(), game_login_ended, [&] { calls.push_back("ended"); });
    g_gameGlobal->setMyIp("203.0.113.7");
    hear(welcome());

    EXPECT_THAT(calls, ElementsAre("before:", "updatePlayerData", "checkHotUpdate", "ended"));
    EXPECT_EQ(&app.scene(), lobby);
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().diamond, 0);
    // The two balances are merged: 300 + 200 = 500 goes to realDiamond and diamond ends at 0.
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().realDiamond, 500);
    EXPECT_EQ(g_gameGlobal->getLobbyBottomGongGao(), "bottom");
    EXPECT_EQ(g_gameGlobal->getLobbyPopGongGao(), "popup");
    EXPECT_EQ(store().getString("phoneNum"), "919876543210");
    EXPECT_EQ(store().getString("_playerIndex"), "731");

    EXPECT_THAT(wire.commands(), ElementsAre(MSG_GET_PATCH_VESION, MSG_REQUEST_BUY_DAOJU, MSG_GAME_START_GAME_REQUEST,
                                             MSG_ACTIVITY_LOGIN_COUNT));
    EXPECT_EQ(wire.last<GetPatchVersionMsg>().platformType, 2);
    EXPECT_EQ(wire.last<RequestBuyDaoJu>().cardNo, "203.0.113.7");
    EXPECT_EQ(wire.last<RequestStartGameMsg>().roomID, -1);
    EXPECT_EQ(wire.last<RequestStartGameMsg>().unused0, 1);
}

// The second answer has neither parameters nor a unionid. An empty parameter list leaves 80052 in
// place, the patch version is not asked for again, and the activity request uses the id remembered
// from the first answer.
TEST_F(LoginFlow, ASecondAnswerKeepsTheParametersAndReportsTheKnownUnionId) {
    auto first = welcome();
    first.unionid = "union";
    hear(first);
    wire.clear();
    auto second = welcome();
    second.clientParma.clear();
    hear(second);

    EXPECT_TRUE(g_gameGlobal->getSystemParaInfo(80052));
    EXPECT_THAT(wire.sent<GetPatchVersionMsg>(), IsEmpty());
    EXPECT_EQ(wire.last<WXGongzhonghaoActivityMsg>().unionid, "union");
    EXPECT_EQ(g_msgCache->getMsgByCmd(MSG_GAME_LOGIN_ACK)->as<LoginMsgAck>()->unionid, "");
}

TEST_F(LoginFlow, TheRebuiltRecordCanLogInAgainButItsPasswordGoesNowhereElse) {
    login_data::login({.machineCode = "machine", .unionid = "social"});
    hear(welcome());
    const LoginMsg& record = *login_data::getLoginData();
    EXPECT_EQ(record.account, "asha");
    EXPECT_EQ(record.password, "s3cret");
    EXPECT_EQ(record.machineCode, "machine");
    EXPECT_EQ(g_UserDataTable->nickname, "Asha");
    EXPECT_FALSE(g_UserDataTable->headimgurl);
    EXPECT_THAT(app.log, Not(HasSubstr("s3cret")));

    // Together with a wxOpenID, the password field of the request carries the picture address,
    // which is found in headimgurl once the answer is in.
    login_data::login({.password = "https://pictures.example/asha.png", .wxOpenID = "open"});
    hear(welcome());
    EXPECT_EQ(g_UserDataTable->headimgurl, "https://pictures.example/asha.png");
}

TEST(LoginAnswer, ARefusalSaysWhyAndMostlyForgetsTheRecord) {
    // Only an expired code and an unknown user keep the record. 77 is a result with no text of its
    // own: no toast, and the record goes. The last row is a success that brings no player and is
    // treated like a refusal.
    const struct {
        int result;
        std::string_view toast;
        bool keepsRecord;
    } cases[] = {{PLAYER_BANNED, Language::PLAYER_BANNED, false},
                 {WRONG_PASSWORD, Language::WRONG_PASSWORD, false},
                 {USER_BIND_ALREADY_FOUND, "", false},
                 {MOBILE_CODE_EXPIRY, Language::MOBILE_CODE_EXPIRY, true},
                 {USER_NOT_FOUND, Language::USER_NOT_FOUND, true},
                 {77, "", false},
                 {CMD_EXE_OK, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        DispatchRig rig;
        login_data::setLoginData({.account = "asha"});
        g_UserDataTable->nickname = "Asha";
        auto answer = welcome();
        answer.result = c.result;
        if (c.result == CMD_EXE_OK)
            answer.player.reset();
        rig.hear(answer);
        EXPECT_EQ(rig.app.toast(), c.toast);
        EXPECT_EQ(login_data::hasLoginOpenId(), c.keepsRecord);
        EXPECT_EQ(g_UserDataTable->nickname, c.keepsRecord ? "Asha" : "");
        // welcome() brings parameter 80052 in each case, so this shows that a refused answer is
        // not taken in even in part.
        EXPECT_FALSE(g_gameGlobal->getSystemParaInfo(80052));
        EXPECT_THAT(rig.wire.all(), IsEmpty());
    }
}

TEST_F(LoginFlow, APasswordResetIsPassedOnAndIsNoLogin) {
    listen(app.scene(), RESET_PASSWORD_OVER, [&](const PasswordReset& reset) {
        calls = {reset.account, reset.password};
    });
    // Result 1005 reuses the notice fields: noticeTitle holds the new password and noticeContent
    // the account. The title must therefore not become the lobby's bottom notice.
    hear(LoginMsgAck{.result = 1005, .noticeTitle = "s3cret", .noticeContent = "9876543210"});
    EXPECT_THAT(calls, ElementsAre("9876543210", "s3cret"));
    EXPECT_EQ(app.toast(), Language::RESET_PASSWORD_SUCCESS);
    EXPECT_EQ(g_gameGlobal->getLobbyBottomGongGao(), "");
    EXPECT_THAT(app.log, Not(HasSubstr("s3cret")));
}

TEST(LoginAnswer, AnIphoneOffersEachReceiptUntilTheServerEchoesIt) {
    DispatchRig rig(TargetPlatform::iPhone);
    rig.hear(welcome());
    addLocalIapPayOrder("1", "paid");
    addLocalIapPayOrder("2", "paid");
    // An echo settles a stored order only if number and result both match: order 1 goes, order 2
    // stays because "other" is not "paid". The next login answer therefore offers order 2 alone.
    rig.hear(GameIPABuyItemCompleteMsg{.orderno = "1", .payResult = "paid"});
    rig.hear(GameIPABuyItemCompleteMsg{.orderno = "2", .payResult = "other"});
    rig.hear(welcome());
    ASSERT_THAT(rig.wire.sent<GameIPABuyItemCompleteMsg>(), SizeIs(1));
    EXPECT_EQ(rig.wire.last<GameIPABuyItemCompleteMsg>().orderno, "2");
}

TEST(OtherLogin, RestartsAnIphoneWhichMayNotExit) {
    DispatchRig rig(TargetPlatform::iPhone);
    // Takes away a request that may be left from before, so that the one found at the end comes
    // from answering the box.
    takeRestartRequest();
    rig.hear(SystemNotifyMsg{.type = 1, .content = "another box"});
    rig.hear(Message(MSG_GAME_OTHERLOGIN_ACK));
    EXPECT_EQ(rig.app.boxText(), Language::other_login);
    rig.answerBox();
    rig.app.settle();
    EXPECT_TRUE(takeRestartRequest());
}

} // namespace
} // namespace zq
