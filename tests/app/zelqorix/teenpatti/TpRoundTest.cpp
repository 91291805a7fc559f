#include "TpTableFixture.h"

#include "app/network/LongConn.h"
#include "engine/core/Missing.h"

namespace zq::teenpatti {
namespace {

using TpRound = TpTableFixture;

struct Rule {
    int id;
    std::string_view badge, blindHand, handType;
};

void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.badge;
}

struct TpEachRule : TpTableFixture, testing::WithParamInterface<Rule> {};

TEST_P(TpEachRule, PlaysAWholeRound) {
    sitDown({1, 2, 3, 4}, GetParam().id);
    EXPECT_EQ(stem(app.scene(), "img_desk_icon"), GetParam().badge);
    startRound();
    EXPECT_EQ(cards(1), GetParam().blindHand);
    EXPECT_EQ(cards(3), "DDD");
    EXPECT_EQ(app.text("txt_totalbet"), "4");
    EXPECT_EQ(chips().size(), 4u);
    EXPECT_EQ(betTag(2), "") << "a boot has no tag";

    hear({table.turn(1)});
    EXPECT_EQ(panel(), "Pack (Side_Show) Blind 1 Blind 2");
    app.tap("btn_bet2");
    EXPECT_EQ(wire.last<PlayerTableOperationMsg>().cardLeftNum, 2);
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_BET));
    hear({table.bet(1, 2), table.turn(2), table.pack(2), table.turn(3), table.see(3), table.bet(3), table.turn(4)});
    EXPECT_EQ(betTag(1), "bg_blind+2");
    EXPECT_EQ(betTag(3), "bg_chaal+4");
    EXPECT_EQ(amountAt(1), "2497");
    EXPECT_EQ(amountAt(3), "5");
    EXPECT_EQ(handTag(2), "Packed");
    EXPECT_EQ(handTag(3) + cards(3), "SeenDDD");
    EXPECT_EQ(panel(), "? Pack (Side_Show) Blind 2 Blind 4");

    app.tap("btn_seecard");
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_SEE_CARD));
    hear({table.see(1)}, 1.5);
    EXPECT_EQ(cards(1), "UUU");
    EXPECT_EQ(handTag(1), GetParam().handType);
    EXPECT_FALSE(app.shows("btn_seecard"));
    hear({table.see(4), table.bet(4), table.turn(1, 2)});
    EXPECT_EQ(panel(), "Pack Side_Show chaal 4 chaal 8");
    EXPECT_EQ(betTag(1), "");
    EXPECT_EQ(app.text("juShuText_2"), "2/30");

    app.tap("btn_show");
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_REQ_SHOW));
    hear({table.bet(1), table.askShow(1, 4)});
    EXPECT_EQ(bubble(1), "Sideshow");
    hear({table.show(1, 4, 1)});
    EXPECT_EQ(cards(1) + cards(4), "------");
    app.advance(4);
    EXPECT_EQ(handTag(4) + cards(4), "LOSEUUU");

    hear({table.turn(3, 2), table.bet(3), table.turn(1, 3)});
    EXPECT_EQ(panel(), "Pack Show chaal 4 chaal 8");
    hear({table.bet(1), table.show(1, 3, 1), table.settle({1})});
    EXPECT_EQ(panel(), "");
    EXPECT_THAT(floats(), IsEmpty()) << "the settlement waits for the show";
    app.advance(3.2);
    EXPECT_THAT(floats(), ElementsAre("+15", "-1", "-9", "-5"));
    EXPECT_EQ(amountAt(1), "2515");
    app.advance(2);
    for (const Node* chip : chips())
        EXPECT_TRUE(!chip->visible() && (chip->worldPosition() - seat(1).headPos()).length() < 1);

    hear({table.countdown(3000)});
    EXPECT_EQ(cards(1) + cards(3) + betTag(3), "");
    EXPECT_EQ(app.text("txt_totalbet") + amountAt(3), "00");
    EXPECT_THAT(chips(), IsEmpty());
    EXPECT_THAT(missingResources(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TpEachRule,
                         testing::Values(Rule{GAME_PLAY_RULE_ZQX_TF, "img_game_tp", "DDD", "img_game_5pure"},
                                         Rule{GAME_PLAY_RULE_ZQX_JOKER, "img_game_joker", "UDD", "img_game_6set"},
                                         Rule{GAME_PLAY_RULE_ZQX_AK47, "img_game_ak", "DDD", "img_game_6set"}));

TEST_F(TpRound, CountsDownInWholeSecondsUntilANewNoticeReplacesIt) {
    sitDown();
    EXPECT_TRUE(app.shows("waitForBg"));
    hear({table.countdown(9000), table.countdown(3400)}, 0.5);
    for (const auto digit : {"3", "2", "1"}) {
        EXPECT_TRUE(app.shows("txt_tips"));
        EXPECT_EQ(app.text("txt_tips"), digit);
        app.advance(1);
    }
    EXPECT_FALSE(app.shows("gameCdBg"));

    hear({table.countdown(800), PlayerOperationNotifyMsg{.operation = TPGAME_OPERATION_WAIT_TO_TIME}});
    app.advance(2);
    EXPECT_TRUE(app.shows("waitForBg"));
    EXPECT_FALSE(app.shows("txt_tips"));
}

TEST_F(TpRound, DealsOnlyToThoseWhoPlayAndOffersSeeOnlyToThem) {
    sitDown({1, 2, 3});
    auto deal = table.deal();
    deal.playerTpStateList[0] = 3;
    hear({deal}, 0.3);
    EXPECT_EQ(cards(2), "---");
    app.advance(1);
    EXPECT_EQ(cards(1) + cards(2), "DDD");
    EXPECT_FALSE(app.shows("btn_seecard"));
    EXPECT_EQ(panel(), "(Pack) (Show) (Blind 1) (Blind 2)");

    hear({table.deal()}, 0.6);
    EXPECT_FALSE(app.shows("btn_seecard"));
    app.advance(0.4);
    EXPECT_TRUE(app.shows("btn_seecard"));
}

TEST_F(TpRound, ANewDealStartsCleanWithoutAWaitNotice) {
    sitDown({1, 2});
    startRound();
    hear({table.see(1), table.bet(2), table.show(1, 2, 1), table.settle({1})});
    ASSERT_TRUE(app.find("TpGamePkResultLayer"));
    startRound();
    EXPECT_FALSE(app.find("TpGamePkResultLayer"));
    EXPECT_EQ(cards(1) + cards(2) + handTag(1) + handTag(2) + betTag(2), "DDDDDD");
    app.advance(2);
    EXPECT_THAT(floats(), IsEmpty());
    ASSERT_EQ(chips().size(), 2u);
    EXPECT_TRUE(chips()[0]->visible());
}

TEST_F(TpRound, PackingPutsThePanelAndTheSeeButtonAway) {
    sitDown();
    startRound();
    hear({table.turn(1)});
    app.tap("btn_pack");
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_QUIT_CARD));
    hear({table.pack(1), table.turn(2)});
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(app.shows("btn_seecard"));
    EXPECT_EQ(bubble(1), "Packed");
    EXPECT_TRUE(seat(1).headImgView().get("head_Mask").shown());
}

TEST_F(TpRound, PreSelectsAreTickedOnlyByTheServer) {
    sitDown({1, 2});
    startRound();
    hear({table.turn(2)});
    const std::tuple<const char*, int, int, const char*> choices[]{
        {"btn_pack", TPGAME_OPERATION_QUIT_CARD, 0, "? [x]Pack Show Blind 1 Blind 2"},
        {"btn_show", TPGAME_OPERATION_REQ_SHOW, 0, "? Pack [x]Show Blind 1 Blind 2"},
        {"btn_bet1", TPGAME_OPERATION_BET, 1, "? Pack Show [x]Blind 1 Blind 2"},
        {"btn_bet2", TPGAME_OPERATION_BET, 2, "? Pack Show Blind 1 [x]Blind 2"},
    };
    for (const auto& [button, operation, multiple, ticked] : choices) {
        const std::string before = panel();
        app.tapAt(app.get(button).get("cbox").worldPosition());
        const auto sent = wire.last<PlayerTableOperationMsg>();
        EXPECT_EQ(std::tuple(sent.operation, sent.opValue, sent.card_value),
                  std::tuple(TPGAME_OPERATION_PRE_OPT, operation, multiple));
        EXPECT_EQ(panel(), before);
        hear({table.preSelect(operation, multiple)});
        EXPECT_EQ(panel(), ticked);
    }
    auto refusal = table.preSelect(TPGAME_OPERATION_BET, 1);
    refusal.unused0 = 1;
    hear({refusal});
    EXPECT_EQ(panel(), "? Pack Show Blind 1 Blind 2");
    EXPECT_TRUE(ring(2).shown());
}

TEST_F(TpRound, BetsAreCappedByTheChaalLimit) {
    auto ack = table.joinAnswer();
    ack.unused3 = 5;
    sitDown(ack);
    startRound();
    hear({table.see(1)});
    for (const auto& [base, row] : {std::pair{5, "chaal 0.1 chaal 0.2"}, std::pair{160, "chaal 3.2 chaal 6.4"},
                                    std::pair{200, "chaal 4 (chaal 12.8)"}, std::pair{400, "chaal 6.4 (chaal 12.8)"}}) {
        auto bet = table.bet(5);
        bet.cardLeftNum = base;
        hear({bet, table.turn(1)});
        EXPECT_THAT(panel(), testing::EndsWith(row));
    }
}

TEST_F(TpRound, TheAccountGreysABetUnlessPractisingButTheTableGoldDecidesTheTap) {
    sitDown({1, 2});
    startRound();
    seat(1).setGold(150);
    hear({table.turn(1)});
    EXPECT_EQ(panel(), "Pack Show Blind 1 Blind 2");
    app.tap("btn_bet2");
    EXPECT_EQ(app.toast(), Language::COINS_NOTENOUGH);
    EXPECT_THAT(takeMoves(), IsEmpty());

    auto practice = table.joinAnswer();
    practice.clubName = R"({"isPratice": true})";
    sitDown(practice);
    startRound();
    seat(1).setGold(150);
    hear({table.turn(1)});
    EXPECT_EQ(panel(), "Pack Show Blind 1 (Blind 2)");
}

TEST_F(TpRound, ABetEndsTheTurnOnlyWhenItWentOut) {
    sitDown();
    TpUtils::sendBetMsg(1);
    EXPECT_EQ(app.toast(), Language::GAME_NOTSTART);
    EXPECT_THAT(takeMoves(), IsEmpty());

    startRound();
    hear({table.turn(1)});
    app.tap("btn_bet1");
    EXPECT_EQ(gamedata->curOptPosState, -1);
    hear({table.turn(1)});
    const Subscription silent = g_longConnect->redirectSends([](const Message&) { return std::size_t{0}; });
    app.tap("btn_bet1");
    EXPECT_EQ(gamedata->curOptPosState, 1);
}

TEST_F(TpRound, TheRingRunsInThreeLegsAndTicksInTheLast) {
    sitDown();
    startRound();
    hear({table.turn(1)}, 0.1);
    for (const auto& [percent, ticking] : {std::pair{75.0, false}, {37.5, false}, {12.5, true}}) {
        app.advance(2.7);
        EXPECT_NEAR(ring(1).percent(), percent, 0.5);
        EXPECT_EQ(ticks(), ticking);
        app.advance(2.7);
    }
    app.advance(0.1);
    EXPECT_FALSE(ring(1).shown() || ticks());

    // Seconds gone, and where the ring starts.
    for (const auto& [elapsed, percent] : {std::pair{3, 80.0}, {9, 20.0}, {13, 3.3}}) {
        auto snapshot = table.snapshot(3);
        snapshot.unused3 = elapsed;
        receive(snapshot);
        EXPECT_NEAR(ring(3).percent(), percent, 0.1);
    }
    auto slowTable = table.snapshot(3);
    slowTable.playerOperationTime = 20;
    hear({slowTable});
    EXPECT_FALSE(ring(3).shown());
}

TEST_F(TpRound, TheTickEndsWithTheTurnHoweverThatEnds) {
    sitDown();
    for (const Message& ending : std::vector<Message>{table.bet(1), table.askShow(1, 5), table.turn(2),
                                                      table.settle({1}), table.settle({2}), table.countdown(3000)}) {
        startRound();
        hear({table.turn(1)}, 11.5);
        ASSERT_TRUE(ticks());
        hear({ending});
        EXPECT_FALSE(ticks()) << cmdLabel(ending.cmd());
    }
}

TEST_F(TpRound, ASnapshotRestoresTheRoundAtOnce) {
    sitDown();
    const std::vector<Message> missed{table.see(1), table.bet(1, 2), table.pack(2),
                                      table.see(5), table.bet(5),    table.show(4, 3, 4)};
    hear({table.snapshot(1), table.snapshot(1)}, 0.7);
    EXPECT_EQ(cards(1) + handTag(1), "UUUimg_game_5pure");
    EXPECT_EQ(handTag(2) + handTag(3) + handTag(4) + handTag(5), "PackedLOSESeen");
    EXPECT_FALSE(hasEffect(3));
    EXPECT_TRUE(seat(3).headImgView().get("head_Mask").shown());
    EXPECT_TRUE(seat(1).headImgView().get("img_dealer_me").shown());
    EXPECT_EQ(panel(), "Pack Side_Show chaal 4 chaal 8");
    EXPECT_EQ(app.text("node_pos_handcard1/nb"), "4");
    EXPECT_EQ(app.text("txt_totalbet"), "8");
    EXPECT_EQ(chips().size(), 8u);
    EXPECT_FALSE(app.shows("btn_seecard"));
}

TEST_F(TpRound, WhoLeavesDuringARoundLeavesTheirCards) {
    sitDown({1, 2, 3});
    startRound();
    app.tap(seat(2).headImgView().get("head_bg"));
    ASSERT_TRUE(app.find("gamePlayerLayer"));
    hear({table.leaves(2), table.joins(4), table.bet(2), table.turn(1)});
    EXPECT_FALSE(app.find("gamePlayerLayer"));
    EXPECT_EQ(cards(2), "DDD");
    EXPECT_EQ(app.text("txt_totalbet"), "3") << "an empty seat cannot bet";
    EXPECT_THAT(app.texts(), Contains("Meera"));
    EXPECT_EQ(cards(4), "");
    EXPECT_EQ(panel(), "Pack Show Blind 1 Blind 2");
    // What was bet from the seat stays, under an empty frame where the avatar stood, not as a bare amount.
    const TpHeadImgView& left = seat(2).headImgView();
    EXPECT_FALSE(left.get("head_bg").shown());
    const Node& leftBehind = left.get("panel_main/img_other");
    EXPECT_EQ(leftBehind.get<Label>("txt_coin").text(), "1");
    ASSERT_TRUE(leftBehind.get("img_left_frame").shown());
    const Rect frame = leftBehind.get("img_left_frame").worldBox();
    const Rect avatar = left.get("head_bg").worldBox();
    EXPECT_NEAR(frame.x, avatar.x, 0.5);
    EXPECT_NEAR(frame.y, avatar.y, 0.5);
    EXPECT_EQ(frame.size(), avatar.size());

    hear({table.settle({1}), table.leaves(3)});
    EXPECT_EQ(cards(3), "");
    EXPECT_FALSE(seat(3).headImgView().get("head_bg").shown());
    startRound();
    EXPECT_EQ(cards(2) + "|" + cards(4), "|DDD");
    EXPECT_FALSE(leftBehind.shown());
}

TEST_F(TpRound, BubblesAndTagsLeaveTheDealerBadgeAndMyCardsInSight) {
    sitDown();
    startRound();
    for (int posState = 1; posState <= 5; ++posState) {
        TpHeadImgView& head = seat(posState).headImgView();
        head.dealerVisible(true);
        const Rect badge = head.get(posState == 1 ? "img_dealer_me" : "img_dealer").worldBox();
        for (int chat = 1; chat <= static_cast<int>(TpConstant::GAME_CHAT_CONTENT.size()); ++chat) {
            seat(posState).systemChat(chat);
            EXPECT_FALSE(app.get("chatTextBg" + std::to_string(posState)).worldBox().intersects(badge))
                << posState << " " << chat;
        }
    }

    hear({table.see(1)}, 1);
    const TpHandCardNode& mine = *seat(1).handcardNode();
    ASSERT_TRUE(mine.get("cardTypeImg").shown());
    const Rect tag = mine.get("cardTypeImg").worldBox();
    for (std::size_t index = 0; index < TpHandCardNode::kCards; ++index) {
        const Rect card = mine.card(index).worldBox();
        // The rotated outer cards dip a little lower at their far corners.
        EXPECT_LT(tag.intersection(card).height, card.height / 10) << index;
    }
}

TEST_F(TpRound, SkipsWhatIsOutOfRange) {
    sitDown({1, 2, 3});
    auto snapshot = table.snapshot(1);
    snapshot.playersPos = {posOf(1), 7, -3, posOf(2), posOf(3)};
    snapshot.playerTpStateList = {0, 1, 1, 200};
    snapshot.bombList = {1};
    snapshot.playerGolds.clear();
    snapshot.playersCardsNum = {9};
    snapshot.dealerPos = snapshot.currentOpPlayerPos = snapshot.unused4 = 99;
    snapshot.player2Cards = {0x2e, 0xff, 0x21, 9};
    auto stray = table.pack(1);
    stray.player_table_pos += 5;
    auto show = table.show(1, 2, 2);
    show.opValue = -1;
    auto stranger = table.joins(4);
    stranger.tablePos = 5;
    hear({snapshot, stray, show, stranger}, 0.5);

    EXPECT_EQ(cards(1) + handTag(1) + cards(2) + cards(3), "DDU");
    EXPECT_TRUE(seat(1).isPlaying());
    EXPECT_EQ(gamedata->tablePlayerInfo.size(), 3u);
    EXPECT_THAT(missingResources(), IsEmpty());
}

} // namespace
} // namespace zq::teenpatti
