/*
 * Tests what the dispatch does with messages that arrive outside play or interrupt it: player
 * data, parameters, payments, notices, mail, matches and the mall. Each test passes in a message
 * and then looks at the player's data, the toast or box, the log, the store or the message cache.
 * Most of them share the rig as a fixture; those that need other settings or a fresh screen per
 * case build their own.
 */
#include "DispatchFixture.h"
#include "app/global/EventMgr.h"
#include "app/global/Notices.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/legacy/ClubMsgs.h"
#include "app/msg/legacy/MatchMsgs.h"
#include "app/msg/legacy/PaiGowMsgs.h"
#include "app/msg/legacy/PointsMallMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/MsgCache.h"
#include "app/network/eventObj.h"
#include "engine/core/Clock.h"
#include "engine/io/KeyValueStore.h"

namespace zq {
namespace {

using test::DispatchRig;
using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty;

struct LobbyDispatch : testing::Test, DispatchRig {};

TEST(PropertyPush, UpdatesThePlayerBeforeTellingTheScreens) {
    UpdatePlayerPropertyMsg push{.gold = 950, .diamond = 300, .realDiamond = 200};
    // The three club limits travel in fields without a telling name: 3, 4 and 5 must arrive as
    // maxCreateClubNum, maxClubPlayGame and maxJoinClubNum.
    push.unused0 = 3;
    push.unused1 = 4;
    push.unused2 = 5;
    for (const bool blue : {false, true}) {
        // Doubled braces are literal ones for fmt, so the settings read {"G_SUPPORT_BLUE_DIAMOND":
        // false} and then the same with true.
        DispatchRig rig(TargetPlatform::Android, fmt::format(R"({{"G_SUPPORT_BLUE_DIAMOND": {}}})", blue));
        GamePlayerVO seen;
        // Copies the player at the moment of the event, so the checks fail if the screens are told
        // before the data has changed.
        const auto told = events().listen(EventType::ON_PLAYER_INFO_CHANGED,
                                          [&](const auto&) { seen = g_gameGlobal->getMyselfInfo(); });
        rig.hear(push);
        EXPECT_EQ(seen.gold, 950);
        // Without blue diamonds both amounts are merged into the real ones, 300 + 200 = 500, and
        // diamond is 0; with them each keeps its own value.
        EXPECT_EQ(seen.diamond, blue ? 300 : 0);
        EXPECT_EQ(seen.realDiamond, blue ? 200 : 500);
        EXPECT_THAT((std::array{seen.maxCreateClubNum, seen.maxClubPlayGame, seen.maxJoinClubNum}),
                    ElementsAre(3, 4, 5));
    }
}

TEST_F(LobbyDispatch, APushedParameterKeepsTheOthersButAFullListReplacesThem) {
    // Parameter 2 then changes from 20 to 21 in its place, 3 is added at the end, and an answer
    // without a parameter changes nothing.
    hear(GetGlobalConfigsMsgAck{.clientParma = {{.paraID = 1, .valueInt = 10}, {.paraID = 2, .valueInt = 20}}});
    hear(GetConfigsMsgAck{.clientParma = SystemConfigPara{.paraID = 2, .valueInt = 21}});
    hear(GetConfigsMsgAck{.clientParma = SystemConfigPara{.paraID = 3, .valueInt = 30}});
    hear(GetConfigsMsgAck{});
    const auto value = [](int number) { return testing::Field(&SystemConfigPara::valueInt, number); };
    EXPECT_THAT(g_gameGlobal->getSystemConfigParaTable(), ElementsAre(value(10), value(21), value(30)));
    // A full list replaces the table even when it is empty.
    hear(GetGlobalConfigsMsgAck{});
    EXPECT_THAT(g_gameGlobal->getSystemConfigParaTable(), IsEmpty());
}

TEST_F(LobbyDispatch, OnlyACreditedPaymentIsAnnouncedAndReported) {
    g_gameGlobal->setStatistics(2);
    listen(app.scene(), CLOSE_H5_PAYING, [&] { calls.push_back("page"); });
    listen(app.scene(), CLOSE_GIFT_PAYING, [&] { calls.push_back("gift"); });
    hear(PaySuccessInfoMsgAck{.info = "failed", .amount = 950});
    EXPECT_EQ(app.boxText(), "");
    hear(PaySuccessInfoMsgAck{.info = "success", .amount = 950});
    EXPECT_EQ(app.boxText(), "Purchased Successfully!");
    // The amount of 950 is reported as 9.5, a hundredth of it, and exactly once although two
    // payment answers came in.
    EXPECT_THAT(phone.takeCalls(), Contains(EndsWith(" 9.5")).Times(1));
    hear(NotifyPayInfoStateMsg{});
    EXPECT_THAT(calls, ElementsAre("page", "gift", "page"));
}

TEST_F(LobbyDispatch, TheSignInStateIsStoredForThePlayerAndTheDay) {
    g_gameGlobal->getMyselfInfo().playerIndex = 731;
    hear(GetDailySignDayMsgAck{.todayLingQu = 1});
    // The key holds the player's index and the date. Year and month are written out and only the
    // day is formatted, so the check relies on the app's clock standing in that month.
    EXPECT_EQ(store().getInt(formatLocalTime("LocalTodaySignStatue_731_2026_01_%d", wallClock().seconds())), 1);
}

TEST(Answers, ShowTheirText) {
    MobileCodeMsgAck forTheCashier{.resultStr = "Bound"};
    // This mark in unused5 keeps the text from being shown as a toast, unlike the same kind of
    // message without it.
    forTheCashier.unused5 = purpose::kBankAccount;
    // The text with "%s {}" must come out unchanged, which shows that it is not used as a format.
    // For ExchangeClubMsgAck, 0 means success, 6 has a text of its own and 3 gets the general
    // failure text.
    const struct {
        Message message;
        std::string_view toast, box;
    } cases[] = {
        {MobileCodeMsgAck{.resultStr = "Sent"}, "Sent", ""},
        {forTheCashier, "", ""},
        {SystemNotifyMsg{.type = 0, .content = "100%s {}"}, "100%s {}", ""},
        {SystemNotifyMsg{.type = 3, .content = "Silent"}, "", ""},
        {RequestStartGameMsgAck{.result = 1099}, Language::GAME_OBSERVER, ""},
        {RequestBuyDaoJuAck{.result = g_gameConstant::SEND_PLAYER_SHARE_TO_WX_AUTH}, "", Language::TIPS_LINGQUFAILD},
        {ExchangeClubMsgAck{.result = 0}, "您的亲友圈转让成功", ""},
        {ExchangeClubMsgAck{.result = 6}, "申请退出中，不能转让", ""},
        {ExchangeClubMsgAck{.result = 3}, "转让失败", ""},
    };
    for (const auto& c : cases) {
        // A new app for each case, so a toast or box left by the previous one cannot be mistaken
        // for this one's.
        DispatchRig rig;
        rig.hear(c.message);
        EXPECT_EQ(rig.app.toast(), c.toast) << cmdLabel(c.message.cmd());
        EXPECT_EQ(rig.app.boxText(), c.box) << cmdLabel(c.message.cmd());
    }
}

TEST_F(LobbyDispatch, AMailThatCanWaitDoesNotDisturbATable) {
    hear(NotifyNewMailMsg{.notifyType = 2, .content = "Now", .mailId = 1});
    EXPECT_THAT(app.boxText(), HasSubstr("Now"));
    sitDown();
    hear(NotifyNewMailMsg{.notifyType = 2, .content = "Later", .mailId = 2});
    EXPECT_EQ(app.boxText(), "");
    // At a table a mail of notifyType 2 opens no box and goes to the mail cache, while notifyType
    // 1 below is shown at once.
    EXPECT_EQ(getMailCache().value().content, "Later");
    hear(NotifyNewMailMsg{.notifyType = 1, .content = "Urgent", .mailId = 3});
    EXPECT_THAT(app.boxText(), HasSubstr("Urgent"));
}

TEST_F(LobbyDispatch, MatchAndMallMessagesAreLoggedAndACountdownIsPosted) {
    // A result of 1 and an empty list of types must call nothing. This is checked first, before
    // the cases below write such lines to the log.
    receive(ReqMatchOperationMsgAck{.result = 1});
    receive(IntegralGoodsTypeMsgAck{});
    EXPECT_THAT(app.log, testing::Not(HasSubstr("is ignored")));

    // The counterparts that do lead to a call: a result of 1000, and a list that holds one blank
    // type.
    const std::pair<Message, std::string> cases[] = {{MatchGameWaiting{}, "onMatchWaitingNotify"},
                                                     {MatchGameEndNotify{}, "onMatchEndNotify"},
                                                     {ReqMatchOperationMsgAck{.result = 1000}, "openSignResultLyr"},
                                                     {IntegralGoodsTypeMsgAck{.types = {{}}}, "g_show_JifenShop"}};
    for (const auto& [message, call] : cases) {
        receive(message);
        EXPECT_THAT(app.log, HasSubstr(call + " is ignored"));
    }

    int left = 0;
    listen(app.scene(), event_match_begin_time_update, [&](MatchCountdown countdown) { left = countdown.time; });
    MatchBeginTimeLeftNotify countdown;
    // The seconds left travel in unused0 and reach the listener as the countdown's time.
    countdown.unused0 = 45;
    hear(countdown);
    EXPECT_EQ(left, 45);
}

TEST_F(LobbyDispatch, MatchAndPaiGowResultsStayCachedWhenTheStartIsDropped) {
    // Tells whether the cache still holds a message of this command.
    const auto kept = [](Cmd cmd) { return g_msgCache->getMsgByCmd(cmd).has_value(); };
    sitDown();
    // Uses receive() and not hear(), so nothing settles between the four messages.
    for (const Message& message : std::initializer_list<Message>{GameStartForPaiGowMsg{}, GameOverForPaiGowMsgAck{},
                                                                 MatchGameWaiting{}, MatchGameEndNotify{}})
        receive(message);
    EXPECT_TRUE(kept(GameStartForPaiGowMsg::m_cmd));
    // The waiting notice is not kept at all, unlike the start and the two results.
    EXPECT_FALSE(kept(MatchGameWaiting::m_cmd));

    // After this notice the cached start is gone, but both results must still be there.
    hear(SystemNotifyMsg{.type = 5, .content = "Idle"});
    EXPECT_FALSE(kept(GameStartForPaiGowMsg::m_cmd));
    EXPECT_TRUE(kept(GameOverForPaiGowMsgAck::m_cmd));
    EXPECT_TRUE(kept(MatchGameEndNotify::m_cmd));
}

} // namespace
} // namespace zq
