/*
 * Plays show and side-show scenes on a seated table and checks what the local player in seat 1
 * sees and sends. The constructor seats three players and starts a round, so a test body begins
 * after the boots with an empty record of sent messages; tests that need other seats or another
 * rule sit down again. Messages made by the fixture's croupier go in through hear or receive,
 * app.advance moves the clock, and the fixture's helpers read the table back as short strings or
 * as operations. The lengths of the waits matter, since many expectations hold only between two of
 * them.
 */
#include "TpTableFixture.h"

namespace zq::teenpatti {
namespace {

struct TpShow : TpTableFixture {
    TpShow() {
        sitDown({1, 2, 3});
        startRound();
    }
};

TEST_F(TpShow, TheAskedPlayerAnswersOnce) {
    for (const auto& [button, operation] :
         {std::pair{"btnAgree", TPGAME_OPERATION_AGREE_SHOW}, std::pair{"btnRefuse", TPGAME_OPERATION_REFUSE_SHOW}}) {
        // The same request arrives twice, yet one tap must send one operation. The 11 seconds
        // after the tap outlast the ten-second limit, so a timer left running by either request
        // would add a refusal to the list.
        hear({table.askShow(2, 1), table.askShow(2, 1)}, 1.5);
        EXPECT_THAT(app.texts(), Contains("Alager Priya requested a side show"));
        app.tap(button);
        app.advance(11);
        EXPECT_THAT(takeMoves(), ElementsAre(operation));
    }
}

TEST_F(TpShow, SilenceRefusesAfterTenSecondsUnlessTheServerAnswersFirst) {
    // Nothing is sent after 9.9 seconds and the refusal is there 0.2 later, which pins the limit
    // between 9.9 and 10.1 seconds.
    hear({table.askShow(2, 1)}, 9.9);
    EXPECT_THAT(takeMoves(), IsEmpty());
    app.advance(0.2);
    EXPECT_THAT(takeMoves(), ElementsAre(TPGAME_OPERATION_REFUSE_SHOW));
    EXPECT_FALSE(app.find("btnAgree"));

    hear({table.askShow(2, 1)});
    EXPECT_TRUE(hasEffect(1) && hasEffect(2));
    // The server's refusal has to stop the local timer as well as both effects, or the 11 seconds
    // below would produce a second refusal.
    hear({table.refuseShow(2, 1)});
    EXPECT_FALSE(hasEffect(1) || hasEffect(2));
    EXPECT_EQ(app.toast(), Language::SIDESHOW_REQUEST);
    // Joining the two texts proves that the word stands in exactly one of the two places.
    EXPECT_EQ(bubble(1) + handTag(1), "Declined");
    app.advance(11);
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(TpShow, AReconnectRepeatsOnlyARequestToTheLocalPlayer) {
    for (const auto& [asker, asksMe] : {std::pair{3, false}, std::pair{2, true}}) {
        auto snapshot = table.snapshot(asker);
        // The snapshot names the asker in unused4. With asker 3 neither the buttons nor the effect
        // may appear; with asker 2 both must.
        snapshot.unused4 = posOf(asker);
        hear({snapshot});
        EXPECT_EQ(app.find("btnAgree") != nullptr, asksMe);
        EXPECT_EQ(hasEffect(asker), asksMe);
    }
}

TEST_F(TpShow, LosingASideShowTakesTheLocalPlayerOutOfTheRound) {
    // The result, won by seat 2, comes while the question is still open, so it has to close the
    // question and take away the see button too.
    hear({table.askShow(2, 1), table.show(2, 1, 2)});
    EXPECT_FALSE(app.find("btnAgree") || app.shows("btn_seecard"));
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(hasEffect(2));
    app.advance(4);
    EXPECT_EQ(cards(1) + handTag(1) + bubble(1), "UUULOSE");
    hear({table.pack(3), table.settle({2})});
    EXPECT_TRUE(app.shows("LostAct"));
    hear({table.countdown(3000)});
    EXPECT_FALSE(app.find("LostAct"));
}

TEST_F(TpShow, OnlyAk47TurnsABlindHandOverAndItsWildCardIntoAJoker) {
    for (const auto& [rule, turns] : {std::pair{GAME_PLAY_RULE_ZQX_AK47, true}, {GAME_PLAY_RULE_ZQX_TF, false}}) {
        sitDown({1, 2, 3}, rule);
        startRound();
        // No time passes here: straight after the show the back is still visible under AK47 and
        // already gone under the other rule. Four seconds later both hands read UUU, and the joker
        // picture is what tells them apart.
        receive(table.show(2, 1, 1));
        const Node& first = seat(1).handcardNode()->card(0);
        EXPECT_EQ(first.get("img_back").visible(), turns);
        app.advance(4);
        EXPECT_EQ(cards(1), "UUU");
        EXPECT_EQ(stem(first, "img_bcolor") == "poker_red_joker2", turns);
    }
}

TEST_F(TpShow, ASideShowPreSelectGoesWhenABlindPlayerComesToSitBefore) {
    sitDown({1, 2, 3, 4});
    startRound();
    hear({table.see(1), table.turn(3), table.see(4), table.preSelect(TPGAME_OPERATION_REQ_SHOW)});
    EXPECT_EQ(panel(), "? Pack [x]Side_Show chaal 2 chaal 4");
    // Seat 4 has seen its cards, so the side show could be ticked. Once it packs, seat 3 sits
    // before seat 1, and as seat 3 is still blind the button turns grey and loses its tick.
    hear({table.pack(4), table.turn(2)});
    EXPECT_EQ(panel(), "? Pack (Side_Show) chaal 2 chaal 4");
}

TEST_F(TpShow, ASecondShowGivesTheFirstOnesHandsBack) {
    // The second show cuts the first one off after 0.2 seconds. Seat 2 is not part of it and has
    // its face-down hand back (DDD), while seat 3 is in both and its cards stay away from the
    // table (---).
    hear({table.show(3, 2, 3), table.show(1, 3, 1)});
    EXPECT_EQ(cards(2) + cards(3), "DDD---");
    app.advance(4);
    EXPECT_EQ(cards(1) + cards(3), "UUUUUU");
}

TEST_F(TpShow, ABlindOnlookerMayStillSeeAfterTheOthersSideShow) {
    // The result carries both hands of a show between seats 3 and 2. Receiving them must not count
    // as seat 1 having seen its own cards.
    auto result = table.show(3, 2, 3);
    result.handCards = table.showHand(3);
    result.beforeCards = table.showHand(2);
    hear({result}, 4);
    EXPECT_TRUE(app.shows("btn_seecard"));
}

TEST_F(TpShow, TheEndOfTheRoundEndsEveryTurnAndAnOpenQuestion) {
    hear({table.askShow(2, 1), table.turn(3), table.settle({2})});
    EXPECT_FALSE(ring(3).shown());
    EXPECT_FALSE(app.find("btnAgree"));

    startRound();
    // The new deal arrives with the question still open, and the wait outruns the question's
    // limit.
    hear({table.askShow(2, 1), table.deal()});
    app.advance(11);
    EXPECT_THAT(takeMoves(), IsEmpty()) << "no refusal goes into the next round";
}

TEST_F(TpShow, AShowForcedByTheLimitsHasNoPopup) {
    // Both passes get the same bet and the same toast, so the betting round makes the difference:
    // the popup opens at 28 and stays away at 29.
    for (const auto& [bettingRound, hasPopup] : {std::pair{28, true}, std::pair{29, false}}) {
        startRound();
        auto bet = table.bet(2);
        bet.unused0 = 1014 * kBoot + 1;
        hear({table.turn(2, bettingRound), bet});
        EXPECT_EQ(app.toast(), Language::POOL_LIMIT);
        hear({table.show(2, 3, 2)});
        EXPECT_EQ(app.find("TpGamePkResultLayer") != nullptr, hasPopup);
    }
}

TEST_F(TpShow, TheSettlementIsShownExactlyOnceWheneverItArrives) {
    // Moves the settlement through the four seconds after a show in steps of 0.1, so it lands
    // before, during and after the popup's stages.
    for (double delay = 0; delay < 4; delay += 0.1) {
        startRound();
        receive(table.show(1, 2, 1));
        app.advance(delay);
        receive(table.settle({1}));
        int shown = 0;
        for (std::size_t frame = 0, before = 0; frame < 400; ++frame) {
            const std::size_t now = floats().size();
            // Adds up the increases from frame to frame, so a figure that stays is counted once.
            // The comparison comes first because the sizes are unsigned and a figure going away
            // would wrap the difference. Three seated players make three figures.
            shown += static_cast<int>(now > before ? now - before : 0);
            before = now;
            app.advance();
        }
        EXPECT_EQ(shown, 3) << "after " << delay;
    }
}

TEST_F(TpShow, EveryWinnerOfATieWinsAndTheChipsGoToThemInTurn) {
    hear({table.settle({3, 1})});
    EXPECT_TRUE(hasEffect(1) && hasEffect(3));
    EXPECT_EQ(handTag(1) + handTag(2), "img_game_5pureLOSE");
    EXPECT_FALSE(app.find("LostAct"));
    EXPECT_TRUE(audio().isPlaying("sound/sound_show_won.mp3"));
    app.advance(1.5);
    ASSERT_EQ(chips().size(), 3u);
    // The chips go round the winners in the order of the settlement, 3 then 1 then 3 again, and
    // must end within one unit of the head.
    for (const auto& [chip, winner] : {std::pair{0, 3}, {1, 1}, {2, 3}})
        EXPECT_LT((chips()[chip]->worldPosition() - seat(winner).headPos()).length(), 1);
}

TEST_F(TpShow, WithoutAWinnerAtTheTableTheChipsStay) {
    auto nobody = table.settle({2});
    // Without these cards the winner count comes out as zero, which the log line confirms, and no
    // figure may float.
    nobody.player0PutoutCards.clear();
    hear({nobody});
    EXPECT_THAT(app.log, testing::HasSubstr("MSG_GAME_POKER_GAME_OVER_ACK winNum==0 !!!"));
    EXPECT_THAT(floats(), IsEmpty());
    EXPECT_EQ(panel(), "");

    startRound();
    // Seat 5 is listed as a winner but nobody sits there. The three players still get their
    // figures, and the chips must not vanish on the way to an empty seat.
    hear({table.settle({5, 2})}, 1.8);
    EXPECT_EQ(floats().size(), 3u);
    for (const Node* chip : chips())
        EXPECT_TRUE(chip->visible());
}

} // namespace
} // namespace zq::teenpatti
