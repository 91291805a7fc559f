/*
 * Feeds server messages to a running rummy table and checks what the player then sees and what the
 * table sends back. hear() delivers a message and lets the app's clock run, so many checks are
 * tied to a moment in an animation, while receive() delivers without any time passing. What the
 * table shows is read from the scene and the shared RmGameData; what it sends is read from the
 * recording connection. Every test on the table starts with the answer to a join already heard.
 * The last test checks the arithmetic from position to seat on its own.
 */
#include "TableFixture.h"
#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/language/Language.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/rummy/players/RmHeadView.h"
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"
#include "driver/RecordingConnection.h"
#include "driver/RummySamples.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ScrollView.h"

namespace zq::rummy {
namespace {

using namespace RmConstant;
using namespace g_gameConstant;
using namespace samples;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;
using Notice = PlayerOperationNotifyMsg;

/// Positions 2, 3, 4, 0 and 1 are seats 1 to 5.
struct ServerTable : TableFixture {
    ServerTable() { hear(joinAnswer()); }

    void hear(const Message& message, double seconds = 0.6) {
        receive(message);
        app.advance(seconds);
    }
    // Builds the notice of a player's move. The pile is the open pile after the move, with its top
    // card last. The grouping lists a hand with '=' between groups and '-' between cards, so
    // "1-2-3=17" is a group of three and a single card.
    static Notice move(int operation, int tablePos, Card card = 0, Bytes pile = {}, std::string grouping = {}) {
        return {.player_table_pos = tablePos,
                .target_card = card,
                .tingList = std::move(pile),
                .newoperations = {operation},
                .handLinkCards = std::move(grouping)};
    }
    static Node& head(int seat) { return *RmGameData->seat(seat)->headImgView(); }
    /// The seats that show a node.
    static std::vector<int> seatsWith(std::string_view name) {
        std::vector<int> seats;
        // The seats come out in the order of tablePlayers, and the tests compare them with
        // ElementsAre, so that order has to be ascending.
        for (const auto& [seat, controller] : RmGameData->tablePlayers)
            if (const Node* node = head(seat).find(name); node && node->shown())
                seats.push_back(seat);
        return seats;
    }
    std::string notice() { return app.shows("TipsContent") ? app.text("TipsContent/value") : ""; }
    bool mayLeave() { return app.get<Button>("btnBackLobby").enabled(); }

    RecordingConnection wire;
    const Group dealt = cardsOf(SplitGroup(kHand));
    const std::string withDrawnCard = std::string(kHand) + "=54";
};

TEST_F(ServerTable, FollowsAWholeGameThroughTheDispatch) {
    EXPECT_EQ(app.text("tableName"), "Junior Rummy");
    // The time left is in milliseconds: 1.1 s after 4500 there are 3.4 s to go, which the notice
    // gives as 3.
    hear(Notice{.cardLeftNum = 4500, .newoperations = {RUMMY_GAME_OPERATION_WAIT_TO_TIME}}, 1.1);
    EXPECT_EQ(notice(), "The game starts in 3 s");

    // The cards are still on their way after 2.6 s and lie in the hand by 3.1 s. A faster or
    // slower deal breaks one of the two checks.
    hear(deal(), 2.6);
    EXPECT_EQ(notice(), "");
    EXPECT_THAT(hand(), IsEmpty());
    app.advance(0.5);
    EXPECT_EQ(hand(), dealt);
    EXPECT_THAT(seatsWith("Delar"), ElementsAre(5));
    EXPECT_TRUE(app.scene().get<CheckBox>("panelTips/Sequence").checked());
    EXPECT_EQ(app.scene().get<Label>("Score/word").text(), "Score = 32");

    hear(turnOf(kMyPos));
    hear(allow({RUMMY_GAME_OPERATION_MO}));
    EXPECT_EQ(app.text("dropValue"), "20");
    app.tap("openDeck");
    EXPECT_EQ(wire.last<PlayerTableOperationMsg>().operation, RUMMY_GAME_OPERATION_MO);
    // This field goes out as 1 for a draw from the open deck.
    EXPECT_EQ(wire.last<PlayerTableOperationMsg>().unused0, 1);

    hear(move(RUMMY_GAME_OPERATION_MO, kMyPos, 54, {}, withDrawnCard), 0.8);
    // Both operations are allowed here, and the discard wins: with 14 cards in hand the open deck
    // is marked as the place to put one, while the closed deck and the drop button offer nothing.
    hear(allow({RUMMY_GAME_OPERATION_MO, RUMMY_GAME_OPERATION_CHU}));
    EXPECT_THAT(hand(), SizeIs(14));
    EXPECT_EQ(RmGameData->CurState, STATE_CHU);
    EXPECT_TRUE(app.shows("openDeck/statusFlag"));
    EXPECT_FALSE(app.shows("closedDeck/statusFlag") || app.shows("btnDrop"));
    // The discard brings the hand back to the 13 dealt cards, and the 54 at the end of the pile
    // becomes its visible top.
    hear(move(RUMMY_GAME_OPERATION_CHU, kMyPos, 54, {kOpenCard, 54}, kHand));
    EXPECT_EQ(hand(), dealt);
    EXPECT_EQ(shown("CardQP"), 54);

    hear(turnOf(3));
    EXPECT_THAT(seatsWith("loadingTimer"), ElementsAre(2));
    // A draw with chi_flag set comes from the open pile, so the 54 leaves it and the card beneath
    // shows again.
    Notice taken = move(RUMMY_GAME_OPERATION_MO, 3, 54, {kOpenCard});
    taken.chi_flag = 1;
    hear(taken);
    EXPECT_EQ(shown("CardQP"), kOpenCard);
    hear(move(RUMMY_GAME_OPERATION_DROP, 0));
    EXPECT_THAT(seatsWith("dropState"), ElementsAre(4));
    EXPECT_EQ(RmGameData->CurState, STATE_PLAY);

    // The finishing card goes to the slot of its own, not to the open pile.
    hear(move(RUMMY_GAME_OPERATION_FINISH, 3, 0x2B, {kOpenCard}));
    EXPECT_EQ(shown("CardXB"), 0x2B);
    hear(allow({RUMMY_GAME_OPERATION_DECLARE}));
    EXPECT_EQ(notice(), Language::TIPS_RUMMY_DECLARE_NOTICE);
    EXPECT_THAT(seatsWith("loadingTimer"), ElementsAre(1, 2));
    EXPECT_TRUE(app.shows("btnDeclare"));
    hear(move(RUMMY_GAME_OPERATION_DECLARE, kMyPos));
    EXPECT_EQ(RmGameData->CurState, STATE_WAIT);
    EXPECT_THAT(seatsWith("loadingTimer"), ElementsAre(2));
    EXPECT_FALSE(mayLeave() || app.shows("btnDeclare"));
    // Declaring must not clear the hand, which stays on screen until the result is over.
    EXPECT_EQ(hand(), dealt);

    // Leaving is possible again while the payout still runs; the round's leftovers, such as the
    // drop marks, are cleared by 2.1 s.
    hear(result(3), 1.5);
    EXPECT_TRUE(mayLeave());
    EXPECT_EQ(app.text("ResultChipNode/value"), "116");
    app.advance(0.6);
    EXPECT_EQ(app.text("nextTips"), "Next game start in 5 seconds");
    EXPECT_EQ(RmGameData->CurState, STATE_NONE);
    EXPECT_THAT(seatsWith("dropState"), IsEmpty());
    // The countdown's end closes the result and leaves a bare table for the next deal.
    app.advance(5);
    EXPECT_FALSE(app.find<RmGameResultLayer>());
    EXPECT_EQ(notice(), "");
    EXPECT_THAT(hand(), IsEmpty());
}

TEST_F(ServerTable, ASnapshotShowsAtOnceEvenInTheMiddleOfADealOrAPayout) {
    // Both animations last longer than the 0.6 s that hear() waits, so the snapshot cuts into
    // them.
    for (const Message& before : {Message(deal()), Message(result(kMyPos))}) {
        hear(before);
        PokerGameStartMsg state = snapshot();
        state.quanNum = 0x2B;
        hear(state, Driver::kFrame);
        // The first pass looks right after the snapshot's single frame. The second looks 4 s
        // later, when a leftover step of the interrupted deal or payout would have spoilt the
        // table.
        for (const double wait : {0, 4}) {
            app.advance(wait);
            EXPECT_EQ(hand(), dealt);
            EXPECT_EQ(shown("CardQP"), state.bombList.back());
            EXPECT_EQ(shown("CardLZ"), kWildCard);
            EXPECT_EQ(shown("CardXB"), 0x2B);
            EXPECT_EQ(RmGameData->CurState, STATE_PLAY);
            EXPECT_FALSE(app.shows("flyingCard"));
        }
    }
}

TEST_F(ServerTable, ADealThatCutsThePayoutShortHasOneDealer) {
    hear(deal());
    hear(result(0));
    PokerGameStartMsg next = deal();
    next.dealerPos = 3;
    hear(next);
    // Position 3 is seat 2. The mark of the first deal, at seat 5, must be gone although the
    // payout never got to its own clean-up.
    EXPECT_THAT(seatsWith("Delar"), ElementsAre(2));
}

TEST_F(ServerTable, MovesThatOvertakeEachOthersCardsEndInTheLatestState) {
    const std::string lastGrouping = "54-61-49=4-5-23=41-57-9=18-43-10-13";
    for (const auto& start : {deal(), snapshot()}) {
        // receive() lets no time pass, so all four messages arrive before the first card has
        // moved.
        receive(start);
        receive(move(RUMMY_GAME_OPERATION_MO, kMyPos, 54, {}, withDrawnCard));
        // The hand is 13 cards again: 54 has come in and 60 has gone out. The next draw takes the
        // 60 from the pile, which leaves kOpenCard on top.
        receive(move(RUMMY_GAME_OPERATION_CHU, kMyPos, 60, {kOpenCard, 60}, lastGrouping));
        Notice taken = move(RUMMY_GAME_OPERATION_MO, 3, 60, {kOpenCard});
        taken.chi_flag = 1;
        hear(taken, 3.2);
        EXPECT_EQ(hand(), cardsOf(SplitGroup(lastGrouping)));
        EXPECT_EQ(shown("CardQP"), kOpenCard);
    }
}

TEST_F(ServerTable, AnotherSeatsClosedDrawStaysFaceDown) {
    hear(snapshot());
    hear(move(RUMMY_GAME_OPERATION_MO, 3, 54), 0.2);
    // The notice names card 54, yet the card in flight must have the value 0, which is a card seen
    // from the back. At 0.2 s it is still flying.
    EXPECT_EQ(app.get<RmCard>("flyingCard/card").getCardValue(), 0);
}

TEST_F(ServerTable, TheDealerDrawNamesTheDealerAndEndsAfterItsLastCard) {
    hear(dealerDraw(), 4.4);
    EXPECT_EQ(notice(), "Kabir is the dealer");
    app.advance(0.2);
    EXPECT_EQ(notice(), "");
    EXPECT_FALSE(app.shows("panelMidOperation"));

    Notice skipped = dealerDraw();
    // With this flag set the draw is not played at all.
    skipped.unused1 = 1;
    hear(skipped);
    EXPECT_FALSE(app.shows("flyingCard"));
}

TEST_F(ServerTable, AnAnswerClosesThePopupsAndMayBarTheOpenDeck) {
    hear(snapshot());
    for (const auto button : {"btnTips", "btnRule", "btnSetting", "btnChat", "btnHistoryOpen"}) {
        const auto bare = app.texts();
        app.tap(button);
        app.settle();
        // Makes sure that the tap did open something; otherwise the comparison after the answer
        // would pass without a popup.
        ASSERT_NE(app.texts(), bare) << button;
        hear(allow({}));
        EXPECT_EQ(app.texts(), bare) << button;
    }

    // The last answer allowed nothing, so this tap must send nothing either. The wire is checked
    // once, after the two further taps.
    app.tap("closedDeck");
    PlayerTableOperationMsg closedOnly = allow({RUMMY_GAME_OPERATION_MO});
    // These two fields together bar the open deck and put the price of a drop at 40, where the
    // full game above shows 20.
    closedOnly.chuOffset = closedOnly.cardLeftNum = 1;
    hear(closedOnly);
    app.tap("openDeck");
    app.tap("btnSort");
    EXPECT_THAT(wire.all(), IsEmpty());
    EXPECT_EQ(app.text("dropValue"), "40");
}

TEST_F(ServerTable, VolumesChosenInTheSettingsOutlastTheAnswerThatClosesThem) {
    hear(snapshot());
    app.tap("btnSetting");
    app.settle();
    app.tapAt(app.get("musicSlider").worldPosition());
    // The answer closes the settings from outside, without a tap on their own close button, and
    // the new volume must survive that too.
    hear(allow({}));
    ASSERT_FALSE(app.shows("musicSlider"));

    EXPECT_FLOAT_EQ(AudioMgr().getBgmVolume(), 0.5f);
}

TEST_F(ServerTable, AutoSortRegroupsOnlyARunningGame) {
    PlayerTableOperationMsg sorted = allow({RUMMY_GAME_AUTO_DECK});
    sorted.opValue = 1;
    sorted.handLinkCards = "1-2-3=17";
    hear(snapshot());
    hear(sorted);
    // The groups are laid out side by side, so the hand reads them in the order of the message.
    EXPECT_THAT(hand(), ElementsAre(1, 2, 3, 17));
    EXPECT_TRUE(app.shows("btnSort/statusFlag"));
    hear(result(0));
    // The same message after the result must not put cards back on a table whose game is over.
    hear(sorted);
    EXPECT_THAT(hand(), IsEmpty());
}

TEST_F(ServerTable, PlayersComeAndGo) {
    hear(joinAnswer(4));
    PlayerGameOpertaionAckMsg change{.opertaionID = GAME_OPERTAION_PLAYER_LEFT_TABLE, .tablePos = 3};
    // A plain departure empties seat 2 at once. With unused0 set, position 4 keeps seat 3 until
    // the result has been shown.
    hear(change);
    change.tablePos = 4;
    change.unused0 = 1;
    hear(change);
    EXPECT_THAT(seatsWith("head"), ElementsAre(1, 3, 4, 5));
    hear(result(0), 2.1);
    EXPECT_THAT(seatsWith("head"), ElementsAre(1, 4, 5));

    hear(PlayerGameOpertaionAckMsg{
        .playerName = "Dev", .opertaionID = GAME_OPERTAION_TABLE_ADD_NEW_PLAYER, .gold = 7, .tablePos = 3});
    EXPECT_EQ(head(2).get<Label>("nameBg/name").text(), "Dev");
    EXPECT_EQ(head(2).get<Label>("nameBg/gold").text(), "20K");
}

TEST_F(ServerTable, TalkShowsAtTheSendersSeat) {
    hear(TalkingInGameMsg{.playerPos = 0, .msgType = 2, .msgNo = 1});
    hear(TalkingInGameMsg{.playerPos = 3, .msgType = 1, .msgNo = 1});
    // This type shows neither a text nor an expression, so seat 3 must be absent from both lists.
    hear(TalkingInGameMsg{.playerPos = 4, .msgType = 3, .msgNo = 1});
    EXPECT_THAT(seatsWith("chatTextBg"), ElementsAre(4));
    EXPECT_THAT(seatsWith("expressionAct"), ElementsAre(2));
    hear(TalkingInGameMsg{.playerPos = kMyPos, .msgType = 4, .msgNo = 10003});
    EXPECT_TRUE(g_gameGlobal->getHuDongCountDown());
}

TEST_F(ServerTable, WhatIsOutOfRangeIsSkipped) {
    hear(snapshot());
    const auto before = app.texts();
    // 7 would wrap round to my own seat.
    for (const int pos : {-1, 7, 1 << 30}) {
        // One notice with six operations and with a card, a pile and a grouping that make no
        // sense. A position outside the table has to stop it before any of them is applied.
        Notice everything = move(0, pos, 999, {255}, "x-300");
        everything.newoperations = {RUMMY_GAME_OPERATION_MO,      RUMMY_GAME_OPERATION_CHU,
                                    RUMMY_GAME_OPERATION_FINISH,  RUMMY_GAME_OPERATION_DROP,
                                    RUMMY_GAME_OPERATION_DECLARE, RUMMY_GAME_OPERATION_TIP};
        hear(everything);
        hear(PlayerTableOperationMsg{.player_table_pos = pos, .newoperations = {RUMMY_GAME_OPERATION_MO}});
        hear(PlayerGameOpertaionAckMsg{.opertaionID = GAME_OPERTAION_PLAYER_LEFT_TABLE, .tablePos = pos});
        hear(TalkingInGameMsg{.playerPos = pos, .msgType = 2, .msgNo = 1});
    }
    EXPECT_EQ(app.texts(), before);
    EXPECT_EQ(hand(), dealt);
    EXPECT_EQ(RmGameData->CurState, STATE_PLAY);

    // The 200 in the list must not stop the dealer draw: two seconds in, a card is still flying.
    hear(Notice{.singleNumList = {200, 3}, .newoperations = {RUMMY_GAME_CHECK_DEALER}}, 2);
    EXPECT_TRUE(app.shows("flyingCard/back"));

    RequestStartGameMsgAck crowded = joinAnswer();
    // The message speaks of 9, but the table keeps its five seats. The club name is a lone brace,
    // and the table's name stays empty.
    crowded.unused1 = 9;
    crowded.clubName = "{";
    hear(crowded);
    hear(move(RUMMY_GAME_OPERATION_MO, 1));
    hear(result(0), 3);
    EXPECT_THAT(RmGameData->tablePlayers, SizeIs(5));
    EXPECT_EQ(app.text("tableName"), "");
}

TEST_F(ServerTable, OnlyAPlayerWhoIsOutMaySwitchAndLeavingTellsTheServer) {
    hear(snapshot());
    app.tap("btnSwitchTable");
    EXPECT_EQ(app.toast(), Language::TIPS_RUMMY_CANNOT_CHANGE);
    EXPECT_THAT(wire.all(), IsEmpty());

    hear(move(RUMMY_GAME_OPERATION_FINISH, kMyPos, 1, {}, kHand));
    // Finishing does not free a player to go; the drop that follows does.
    EXPECT_FALSE(mayLeave());
    hear(move(RUMMY_GAME_OPERATION_DROP, kMyPos));
    app.tap("btnSwitchTable");
    EXPECT_EQ(wire.last<PlayerTableOperationMsg>().operation, RUMMY_GAME_RECHARGE_TABLE);

    app.tap("btnBackLobby");
    app.answerBox();
    EXPECT_EQ(wire.last<PlayerGameOpertaionMsg>().opertaionID, GAME_OPERTAION_PLAYER_LEFT_TABLE);
    EXPECT_TRUE(atLobby());
    // The table's scene must have been replaced, not left beneath the lobby's.
    EXPECT_EQ(director().sceneCount(), 1u);
}

TEST_F(ServerTable, TheResultListsEveryPlayer) {
    hear(result(1), 2.5);
    const auto rows = app.get<ListView>("listview").items();
    ASSERT_THAT(rows, SizeIs(5));
    // The rows follow the table positions, so the winner at position 1 is the second row and mine
    // is at kMyPos.
    const Node& winner = *rows[1];
    const Node& me = *rows[kMyPos];
    EXPECT_TRUE(winner.get("winFlag").shown() && me.get("selfFlag").shown());
    EXPECT_FALSE(winner.get("result").shown() || winner.get("selfFlag").shown() || me.get("winFlag").shown());
    EXPECT_EQ(rows[0]->get<Label>("result").text(), "LOSE");
    EXPECT_EQ(me.get<Label>("result").text(), "DROP");
    EXPECT_EQ(me.get<Label>("amount").text(), "-20");
    EXPECT_THAT(me.get("cards").children(), SizeIs(13));
    EXPECT_TRUE(me.get("cards/back").shown());
    const auto cards = winner.get("cards").children();
    // These neighbours stand 55 apart, from 97.5 to 152.5, so a change in the scale or spacing of
    // the cards shows up here.
    EXPECT_EQ(cards[3]->position().x, 97.5f);
    EXPECT_EQ(cards[4]->position().x, 152.5f);

    app.tap("btnClose");
    app.settle();
    EXPECT_FALSE(app.find<RmGameResultLayer>());
}

TEST(SeatMapping, CountsClockwiseFromMyPosition) {
    // The seat is (pos - mine) modulo the number of seats, plus 1, with the remainder taken as
    // positive: for position 0 and mine 4 of five, -4 becomes 1 and the seat is 2. A missing
    // position or a table without seats gives -1.
    struct Case {
        std::optional<int> pos;
        int seats, mine, seat;
    };
    for (const auto& [pos, seats, mine, seat] :
         {Case{2, 5, 2, 1}, {1, 5, 2, 5}, {0, 5, 4, 2}, {0, 2, 1, 2}, {1, 5, 7, 5}, {{}, 5, 0, -1}, {0, 0, 0, -1}})
        EXPECT_EQ(KwUtils::getClientTablePos(pos, seats, mine), seat);
}

} // namespace
} // namespace zq::rummy
