#include "TpTableFixture.h"

#include "app/msg/ShopMsgs.h"
#include "app/zelqorix/teenpatti/TpGameBaseView.h"
#include "app/zelqorix/teenpatti/utils/TpCards.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "engine/core/Missing.h"

namespace zq::teenpatti {
namespace {

struct TpRoom : TpTableFixture {
    void openRoom(std::string description, int boot = 100, int seatCount = 5) {
        auto ack = table.joinAnswer();
        ack.clubName = std::move(description);
        ack.unused3 = boot;
        ack.unused1 = seatCount;
        sitDown(ack);
    }
    std::vector<std::string> limits() {
        return {app.text("txt_boot_amount"), app.text("txt_max_blinds"), app.text("txt_chaal_limit"),
                app.text("txt_pot_limit")};
    }
};

TEST_F(TpRoom, TakesItsLimitsAndChipsFromTheDescriptionOrTheDefaults) {
    openRoom(R"({"chipinfo": {"7": 200, "3": "50", "12": 900, "4": -1}, "maxBlind": 6, "maxChaal": 8, "maxPot": 20})");
    EXPECT_THAT(limits(), ElementsAre("1", "6", "8", "20"));
    EXPECT_THAT(TpUtils::chipChaiFen(1270), ElementsAre(3, 1, 1));
    TpUtils::createChip(1150, app.get("panel_bet"));
    ASSERT_EQ(chips().size(), 3u);
    EXPECT_EQ(stem(*chips()[0], "img_chip"), "img_game_chip_3");
    EXPECT_EQ(chips()[0]->get<Label>("txt_chip").text(), "0.5");
    EXPECT_THAT(missingResources(), IsEmpty());

    for (const auto description : {"", "[1]", R"({"maxPot": {}, "chipinfo": 3})"}) {
        openRoom(description, 0);
        EXPECT_THAT(limits(), ElementsAre("0.05", "4", "6.4", "50.7")) << description;
        EXPECT_THAT(TpUtils::chipChaiFen(1555), ElementsAre(5, 5, 1, 0, 0, 0, 0, 0));
    }
    openRoom(R"({"chipinfo": {}})");
    EXPECT_THAT(TpUtils::chipChaiFen(1000), IsEmpty());
}

TEST_F(TpRoom, HasAsManySeatsAsTheServerSaysUpToFive) {
    openRoom("", 100, 3);
    EXPECT_EQ(gamedata->tablePlayers.size(), 3u);
    EXPECT_EQ(seat(1).playerInfo()->playerName, "Aarav") << "positions 3 and 4 must not wrap round onto others";
    EXPECT_EQ(seat(2).getServerTablePos(), 0);
    openRoom("", 100, 6);
    EXPECT_EQ(gamedata->tablePlayers.size(), 5u);
}

TEST_F(TpRoom, SeatsNoMorePlayersThanItsLayoutHasPlacesFor) {
    auto& view = app.show<TpGameBaseView>();
    view.get("node_pos_head4").removeFromParent();
    view.get("node_pos_handcard5").removeFromParent();
    app.settle();
    view.initRoomInfo(table.joinAnswer());
    EXPECT_EQ(gamedata->tablePlayers.size(), 3u);
    EXPECT_EQ(seat(3).playerInfo()->tablePos, posOf(3));
}

TEST_F(TpRoom, ShowsOneKindOfCoinEverywhere) {
    for (const auto& [gameType, picture] : {std::pair{1, "coin"}, std::pair{2, "chip_green"}}) {
        auto ack = table.joinAnswer();
        ack.unused4 = gameType;
        sitDown(ack);
        for (const auto name : {"panel_bg/img_totalbet", "node_pos_handcard1/img_totalbet", "img_my"}) {
            const Node& badge = app.scene().get(name);
            ASSERT_NE(badge.get("img_coin_0").visible(), badge.get("img_coin_1").visible()) << name;
            EXPECT_EQ(stem(badge, badge.get("img_coin_0").visible() ? "img_coin_0" : "img_coin_1"), picture) << name;
        }
    }
}

TEST_F(TpRoom, FadesTheOldestChipsOfAFullPot) {
    openRoom(R"({"chipinfo": {"1": 10}})");
    Node& pot = app.get("panel_bet");
    TpUtils::createChip(2'000'000'000, pot);
    ASSERT_EQ(chips().size(), 150u);
    const Weak seventh(chips()[6]), eighth(chips()[7]);
    TpUtils::createChip(60, pot);
    app.advance(1);
    TpUtils::createChip(10, pot);
    app.advance(1.1);
    EXPECT_EQ(chips().size(), 151u);
    app.advance(1);
    EXPECT_FALSE(seventh);
    EXPECT_EQ(chips().front(), eighth.get());
}

TEST_F(TpRoom, WildCardsAreWholeCardsUnderTheJokerRuleAndRanksOtherwise) {
    sitDown({1, 2}, GAME_PLAY_RULE_ZQX_JOKER);
    gamedata->laiziList = {0x15};
    const Bytes hand{0x15, 0x05, 0x09, 2, 0x19, 0x05, 0x09};
    EXPECT_THAT(TpUtils::parsePkCards(hand).cards, ElementsAre(0x19, 0x05, 0x09));
    EXPECT_THAT(TpUtils::parsePkCards(hand).wasWild, ElementsAre(true, false, false));
    sitDown({1, 2}, GAME_PLAY_RULE_ZQX_AK47);
    gamedata->laiziList = {5};
    EXPECT_THAT(TpUtils::parsePkCards(hand).wasWild, ElementsAre(true, true, false));
    EXPECT_THAT(TpUtils::parsePkCards({1, 2, 3, 4, 5, 6}).cards, IsEmpty());
}

TEST_F(TpRoom, SwitchingIsLockedAtFirstAndAsksOnlyAPlayerInTheHand) {
    sitDown();
    app.tapAt(app.get("btnSwitchTable").worldPosition());
    EXPECT_THAT(takeMoves(), IsEmpty());
    app.advance(3);
    app.tap("btnSwitchTable");
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_RECHARGE_TABLE));

    startRound();
    app.tap("btnSwitchTable");
    EXPECT_EQ(app.boxText(), Language::GAME_CHANGE_TABLES);
    EXPECT_THAT(takeMoves(), IsEmpty());
    app.answerBox();
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_RECHARGE_TABLE));

    sitDown({1, 3});
    EXPECT_EQ(gamedata->totalBetNum, 0);
    EXPECT_FALSE(TpUtils::isGameGoing());
}

TEST_F(TpRoom, LeavingEndsEverythingOfTheTable) {
    app.scene();
    app.advance();
    const int nodes = Node::liveCount();
    sitDown();
    EXPECT_TRUE(audio().isPlaying("sound/TP.mp3"));
    startRound();
    hear({table.turn(1)}, 12);
    ASSERT_TRUE(ticks());
    app.tap("menuBtn");
    app.tap("btn_leave");
    EXPECT_EQ(app.boxText(), Language::TIPS_LEAVEROOM1);
    app.answerBox();

    EXPECT_EQ(wire.last<PlayerGameOpertaionMsg>().opertaionID, GAME_OPERTAION_PLAYER_LEFT_TABLE);
    EXPECT_FALSE(gamedata);
    EXPECT_FALSE(ticks());
    EXPECT_FALSE(g_gameGlobal->getIsInPaiZhuo());
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(TpRoom, TheServerCanCloseItWithASideShowOpen) {
    sitDown();
    startRound();
    hear({table.askShow(2, 1), PlayerOperationNotifyMsg{.operation = MAHJONG_OPERTAION_GAME_OVER}});
    EXPECT_FALSE(app.find("gameBase"));
    app.advance(11);
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(TpRoom, BeforeItIsSetUpMessagesChangeOnlyItsLabels) {
    app.show<TpGameBaseView>();
    auto& view = app.show<TpGameBaseView>();
    view.setName("gameBase");
    ASSERT_TRUE(gamedata) << "the replaced table took the new one's record with it";
    view.pokerGameStart(table.deal());
    view.playerOperationNotify(table.turn(1, 7));
    view.playerOperation(table.bet(1));
    view.gameOperation(table.leaves(2));
    app.settle();
    EXPECT_EQ(app.text("juShuText_2"), "7/30");
    hear({table.settle({1})}, 1);
    EXPECT_THAT(floats(), IsEmpty());
}

TEST_F(TpRoom, FetchesThePropsAndShowsTalkAtTheSendersSeat) {
    sitDown();
    EXPECT_EQ(wire.last<GetExpressionItemMsg>().sType, 1);
    receive(GetExpressionItemMsgAck{.itemInfos = {{.itemID = 10002}, {.itemID = 10001}}});
    EXPECT_EQ(g_gameGlobal->getPropList().at(0).itemID, 10001);

    const auto talk = [](int from, int type, int number) {
        TalkingInGameMsg msg{.playerPos = posOf(from), .msgType = type, .msgNo = number};
        msg.unused0 = posOf(4);
        return msg;
    };
    hear({talk(3, 2, 7), talk(2, 2, 8), talk(2, 1, 13), talk(2, 3, 1), talk(5, 1, 12), talk(5, 4, 10002)});
    EXPECT_EQ(bubble(3), "Good Lucky");
    EXPECT_EQ(bubble(2), "");
    EXPECT_FALSE(seat(2).headImgView().find("expressionAct"));
    EXPECT_TRUE(seat(5).headImgView().find("expressionAct"));
    EXPECT_FALSE(g_gameGlobal->getHuDongCountDown());

    hear({talk(1, 4, 10003)}, 1.1);
    EXPECT_LT((app.find<Skeleton>()->worldPosition() - seat(4).headPos()).length(), 1);
    EXPECT_TRUE(g_gameGlobal->getHuDongCountDown());
}

} // namespace
} // namespace zq::teenpatti
