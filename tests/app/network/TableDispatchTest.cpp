/*
 * Feeds table messages into the dispatch and checks which of them open, keep or leave a table. A
 * join answer puts up the view and later messages are passed to it; SpyTable notes what reaches it
 * in calls, where the order can be compared. Messages that arrive while no view is there are held
 * back until handleCacheMsg() hands them over, and going back to the lobby discards them.
 * Refusals, removals and invitations are checked through the box, the toast and the requests on
 * the wire.
 */
#include "DispatchFixture.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/msg/TileGameMsgs.h"
#include "app/msg/legacy/PaiGowMsgs.h"
#include "app/network/FixGlobal.h"
#include "app/network/MsgCache.h"

namespace zq {
namespace {

using enum Cmd;
using namespace g_gameConstant;
using test::DispatchRig, test::SpyTable;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

struct TableDispatch : testing::Test, DispatchRig {
    // unused0 holds the kind of table and unused1 its number of seats, which ends up in
    // getMaxPlayerNum().
    static RequestStartGameMsgAck seated(int tableKind = 0, int gameRule = GAME_PLAY_RULE_ZQX_AK47) {
        RequestStartGameMsgAck ack{.gold = 700, .MainGamePlayRule = gameRule};
        ack.unused0 = tableKind;
        ack.unused1 = 5;
        return ack;
    }
    // unused0 is the delay in milliseconds, taken up to whole seconds: 1200 becomes 2 s.
    static SystemNotifyMsg tooPoor() {
        SystemNotifyMsg notice{.type = 6, .content = "Too little gold"};
        notice.unused0 = 1200;
        return notice;
    }
    static RecvMsgFromPlayerMsgAck invitation(std::string content) { return {.msgType = 1, .content = content}; }
};

TEST_F(TableDispatch, AJoinAnswerOpensTheTableWhichThenGetsItsMessages) {
    hear(seated());
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().gold, 700);
    EXPECT_EQ(g_gameGlobal->getMaxPlayerNum(), 5);
    EXPECT_TRUE(g_gameGlobal->getIsInPaiZhuo());
    // Eight messages lead to six calls. playerOperationEx is only logged, and just one of the two
    // PlayerGameOpertaionAckMsg shows up in calls, as "seat".
    for (const Message& message : std::initializer_list<Message>{
             PokerGameStartMsg{}, GameStartForPaiGowMsg{}, GameStartMsg{}, PlayerOperationNotifyMsg{},
             PlayerTableOperationMsg{}, NotifyPlayerOperationExMsg{},
             PlayerGameOpertaionAckMsg{.opertaionID = GAME_OPERTAION_CHANGE_HEAD},
             PlayerGameOpertaionAckMsg{.opertaionID = GAME_OPERTAION_TABLE_ADD_NEW_PLAYER}})
        receive(message);
    EXPECT_THAT(calls,
                ElementsAre("updatePlayerData", "initRoomInfo", "deal", "paiGow", "tiles", "turn", "move", "seat"));
    EXPECT_THAT(app.log, HasSubstr("playerOperationEx is ignored"));
}

TEST_F(TableDispatch, SomeSuccessfulAnswersOpenNoTable) {
    hear(seated(CLUB_TABLE_FLAG));
    hear(RequestStartGameMsgAck{.result = CAN_ENTER_VIP_ROOM});
    EXPECT_EQ(calls.back(), "enterGameType");
    hear(seated(AGENT_TABLE_FLAG));
    answerBox();
    EXPECT_THAT(app.log, HasSubstr("touxiangTouchEvent is ignored"));
    // Holds for all three answers together: a club table, entry to a VIP room and an agent table
    // are successes, yet none puts a table up.
    EXPECT_TRUE(atLobby());
}

TEST_F(TableDispatch, AnUnknownRuleLeavesThePresentTableAsItWas) {
    sitDown();
    // Goes empty if the table is destroyed, so it tells the same table from a new one put in its
    // place.
    const Weak table(app.get("gameBase"));
    hear(seated(0, 999));
    EXPECT_EQ(app.toast(), Language::game_room_error);
    EXPECT_TRUE(table);
    EXPECT_FALSE(atLobby());
}

TEST_F(TableDispatch, ARefusalSaysWhyAndSomeLeadBackToTheLobby) {
    const struct {
        Message message;
        std::string_view text;
        bool leaves;
    } cases[] = {
        {RequestStartGameMsgAck{.result = VIP_TABLE_IS_FULL}, Language::vip_table_is_full, false},
        {RequestStartGameMsgAck{.result = TODAY_GAME_RECORD_OUT_LIMIT_IN_ROOM, .gold = 4321}, "(4321", false},
        {RequestStartGameMsgAck{.result = TODAY_GAME_RECORD_OUT_LIMIT_IN_GAME, .gold = 4321}, "(4321", false},
        {RequestStartGameMsgAck{.result = GOLD_LOW_THAN_MIN_LIMIT}, Language::gold_low, true},
        {RequestStartGameMsgAck{.result = VIP_TABLE_NOT_FOUND}, Language::room_id_wrong, true},
        {PlayerGameOpertaionAckMsg{.opertaionID = GAME_OPERTAION_REJECT_TABLE}, Language::GAME_ADMINLEVALROOM, true},
    };
    for (const auto& c : cases) {
        // Sits down again for each case, because the last three end in the lobby. In the two cases
        // about the daily limit the text is recognised by the gold it quotes, 4321.
        sitDown();
        hear(c.message);
        EXPECT_THAT(app.boxText(), HasSubstr(c.text));
        answerBox();
        EXPECT_EQ(app.boxText(), "") << c.text;
        EXPECT_EQ(atLobby(), c.leaves) << c.text;
    }
}

TEST_F(TableDispatch, NotSeatedLeavesTheTableUnlessItShowsTheFinalResult) {
    const RequestStartGameMsgAck notSeated{.result = 1400};
    hear(notSeated);
    EXPECT_THAT(wire.all(), IsEmpty());
    for (const bool showsResult : {true, false}) {
        sitDown();
        app.get<SpyTable>("gameBase").showsFinalResult = showsResult;
        hear(notSeated);
        // The seat is given up either way; only the view stays while it shows the final result.
        EXPECT_FALSE(g_gameGlobal->getIsInPaiZhuo());
        EXPECT_EQ(atLobby(), !showsResult);
    }
}

TEST_F(TableDispatch, ADealWithoutATableAsksForTheTable) {
    // A turn without a table is no reason to ask, a deal is: the two messages together produce a
    // single request.
    hear(PlayerOperationNotifyMsg{});
    hear(PokerGameStartMsg{});
    EXPECT_THAT(wire.commands(), ElementsAre(MSG_GAME_START_GAME_REQUEST));
    EXPECT_EQ(wire.last<RequestStartGameMsg>().roomID, 2002);
}

TEST_F(TableDispatch, EarlyMessagesWaitForAViewButNotForTheNextTable) {
    const auto arriveEarly = [&] {
        sitDown();
        app.scene().removeAllChildren();
        receive(PokerGameStartMsg{});
        receive(PlayerTableOperationMsg{});
        receive(PlayerOperationNotifyMsg{});
    };
    const auto replay = [&] { g_fixGlobal->handleCacheMsg(&app.scene().add<SpyTable>(&calls)); };
    arriveEarly();
    EXPECT_TRUE(g_msgCache->getMsgByCmd(MSG_GAME_POKER_START_GAME));
    // The first replay passes on move and turn in order of arrival and uses them up, so the second
    // adds nothing. The deal is not replayed; it is kept in g_msgCache instead.
    replay();
    replay();
    EXPECT_THAT(calls, ElementsAre("move", "turn"));

    arriveEarly();
    g_gameGlobal->backToLobby();
    replay();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_FALSE(g_msgCache->getMsgByCmd(MSG_GAME_POKER_START_GAME));
}

TEST_F(TableDispatch, ARemovalIsExplainedInTheLobbyAtOnceOrAfterWholeSeconds) {
    sitDown();
    hear(SystemNotifyMsg{.type = 5, .content = "Idle"});
    EXPECT_TRUE(atLobby());
    EXPECT_EQ(app.boxText(), "Idle");

    sitDown();
    receive(tooPoor());
    // 1.9 s is short of the 2 s delay; 0.5 s more makes 2.4 s and passes it.
    app.advance(1.9);
    EXPECT_FALSE(atLobby());
    app.advance(0.5);
    EXPECT_TRUE(atLobby());
    EXPECT_EQ(app.boxText(), "Too little gold");
    EXPECT_THAT(wire.all(), IsEmpty());
}

TEST_F(TableDispatch, ADelayedRemovalActsOnlyOnItsOwnTable) {
    sitDown();
    receive(tooPoor());
    // Another table is entered while the removal from the first is pending. After 3 s the delay is
    // over, and the new table must be untouched.
    sitDown();
    app.advance(3);
    EXPECT_TRUE(g_gameGlobal->getIsInPaiZhuo());
    EXPECT_EQ(app.boxText(), "");

    receive(tooPoor());
    g_gameGlobal->backToLobby();
    // As the offline table does, which is not registered.
    g_gameGlobal->setMaxPlayerNum(2);
    app.advance(3);
    EXPECT_EQ(g_gameGlobal->getMaxPlayerNum(), 2);
}

TEST_F(TableDispatch, AnInvitationIsAnsweredToTheTableAndToItsClub) {
    const auto toClubTable = invitation(R"({"vipTableID": 77, "tip": "Join us", "clubId": 9})");
    hear(toClubTable);
    EXPECT_EQ(app.boxText(), "Join us");
    answerBox();
    EXPECT_EQ(wire.last<EnterVipRoomMsg>().roomID, 77);
    EXPECT_EQ(wire.last<EnterVipRoomMsg>().psw, "000000");
    EXPECT_EQ(wire.last<ClubAgreeInviteGameAgain>().isAgree, 1);
    hear(toClubTable);
    answerBox("cancelBtn");
    EXPECT_EQ(wire.last<ClubAgreeInviteGameAgain>().isAgree, 0);
    hear(invitation(R"({"vipTableID": 77, "tip": "No club"})"));
    answerBox("cancelBtn");
    // Accepting sends two commands, one to the table and one to the club. Refusing tells the club
    // alone, and without a clubId nobody: 2 + 1 + 0 = 3.
    EXPECT_THAT(wire.commands(), ElementsAre(MSG_GAME_ENTER_VIP_ROOM, MSG_CLUB_AGREE_INVITE_GAME_AGAIN,
                                             MSG_CLUB_AGREE_INVITE_GAME_AGAIN));
}

TEST_F(TableDispatch, AnInvitationIsIgnoredWhenUnusableOrAtATable) {
    // Broken JSON, an array instead of an object, table 0, and a number given as text: none of
    // them may bring up a box.
    for (const char* content : {"{", "[77]", R"({"vipTableID": 0})", R"({"vipTableID": "77"})"})
        hear(invitation(content));
    EXPECT_FALSE(app.shows("confirmBtn"));
    sitDown();
    hear(invitation(R"({"vipTableID": 77})"));
    EXPECT_FALSE(app.shows("confirmBtn"));
}

} // namespace
} // namespace zq
