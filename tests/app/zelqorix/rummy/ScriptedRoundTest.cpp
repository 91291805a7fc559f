/*
 * Plays the scripted round by taps and drags in a driven app and compares the cards on screen with
 * RmGameData. A turn of mine starts when awaitMyTurn() sees that a draw is due; a pile then gives
 * the fourteenth card, and a discard passes the turn to screen seat 2. Time moves as a test
 * advances the app, so a wait must outlast the flight or the clock that it is meant for. Some
 * tests predict the hand card by card, others let the clock run out or tap at random and check
 * what must still hold.
 */
#include "app/zelqorix/rummy/script/RmScriptedRound.h"

#include "TableFixture.h"
#include "app/language/Language.h"
#include "app/zelqorix/rummy/players/RmHeadView.h"
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"
#include "app/zelqorix/rummy/script/RmData.h"
#include "driver/RecordingConnection.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace zq::rummy {
namespace {

using namespace RmConstant;
using namespace testing;

struct ScriptedRound : TableFixture {
    ScriptedRound() { openScriptedTable(); }

    void awaitMyTurn() {
        // STATE_MO can come while the deal is still under way and the hand is empty, so both are
        // awaited. The bound of 720 frames makes a stalled round fail instead of hanging.
        for (int frame = 0; RmGameData->CurState != STATE_MO || hand().empty(); ++frame) {
            ASSERT_LT(frame, 12 * 60) << "my turn never came";
            app.advance();
        }
        app.settle();
    }
    void draw(std::string_view deck) {
        awaitMyTurn();
        app.tap(deck);
        app.advance(0.8);
    }
    void discardByButton(std::size_t index) {
        // The tap selects the card, and Discard shows once a card is selected, hence the settle
        // between.
        app.tapAt(gripOf(index));
        app.settle();
        app.tap("btnDiscard");
    }
    void openResult() {
        awaitMyTurn();
        postEvent(EVENT_IMMEDIATELY_FINISH11);
        app.advance(4.4);
    }
    [[nodiscard]] std::vector<std::string> glowing() const {
        std::vector<std::string> piles;
        for (const auto pile : {"closedDeck", "finishSlot", "openDeck"})
            if (app.get(std::string(pile) + "/statusFlag").visible())
                piles.emplace_back(pile);
        return piles;
    }
    /// The screen seats whose clocks run.
    static std::vector<int> clocks() {
        std::vector<int> seats;
        for (const auto& [seat, controller] : RmGameData->tablePlayers)
            if (controller->headImgView()->get("loadingTimer").visible())
                seats.push_back(seat);
        return seats;
    }
};

TEST_F(ScriptedRound, DealsThirteenCardsInGroupsOfThree) {
    app.advance(4.5);

    EXPECT_THAT(RmGameData->GroupData, ElementsAre(SizeIs(3), SizeIs(3), SizeIs(3), SizeIs(3), SizeIs(1)));
    EXPECT_EQ(hand(), RmGameData->CardsData);
    EXPECT_EQ(RmGameData->CurState, STATE_MO);
    EXPECT_EQ(shown("CardQP"), RmGameData->FirstCard);
    EXPECT_EQ(shown("CardLZ"), RmGameData->WildValue);
    EXPECT_EQ(shown("CardXB"), std::nullopt);
    EXPECT_FALSE(app.shows("flyingCard"));
    EXPECT_EQ(app.text("betValue"), "0.05");
}

TEST_F(ScriptedRound, TapsThatTheHandCannotTakeYetCountOnceItCan) {
    // The dealt cards, in a fan where the hand will stand.
    const auto dealt = [this] {
        std::vector<Node*> cards;
        // A card that was tapped stands kRaise higher and must still count, while one that flies
        // elsewhere must not. The sort by x then makes index 2 here the third card of CardsData.
        for (Node* node : app.get("panelMidOperation").children())
            if (node->name() == "flyingCard" && node->shown() &&
                std::abs(node->position().y - app.get("handCardsPos").position().y) <= HandRow::kRaise)
                cards.push_back(node);
        std::ranges::stable_sort(cards, {}, [](const Node* card) { return card->position().x; });
        return cards;
    };
    const auto selected = [] {
        Group cards;
        for (const RmCard* view : handViews())
            if (view->getSelected())
                cards.push_back(view->getCardValue());
        return cards;
    };

    // My turn has begun, and the deal is still under way.
    app.advance(2);
    ASSERT_EQ(RmGameData->CurState, STATE_MO);
    ASSERT_THAT(hand(), IsEmpty());
    // The hand cannot take a card yet. The tap is kept and answered after the deal, as the
    // fourteenth card below shows.
    app.tap("closedDeck");
    app.advance(0.9);
    ASSERT_THAT(dealt(), SizeIs(13));
    const Group dealtCards = RmGameData->CardsData;
    Node& third = *dealt()[2];
    const float landed = third.position().y;
    app.tapAt(third.worldPosition() - Vec2{40, 0});
    EXPECT_EQ(third.position().y, landed + HandRow::kRaise);
    EXPECT_FALSE(app.shows("btnDiscard"));

    // The deal ends, the card that I asked for comes, and the card that I chose is still chosen.
    app.advance(2);
    ASSERT_THAT(hand(), SizeIs(14));
    EXPECT_EQ(RmGameData->CurState, STATE_CHU);
    EXPECT_THAT(selected(), ElementsAre(dealtCards[2]));
    ASSERT_TRUE(app.shows("btnDiscard"));
    app.tap("btnDiscard");
    app.advance(0.8);
    EXPECT_THAT(hand(), SizeIs(13));
    EXPECT_EQ(RmGameData->HistoryCards.back(), dealtCards[2]);

    // A card chosen while the card that I drew is on its way.
    awaitMyTurn();
    app.tap("closedDeck");
    app.advance(0.1);
    const Card chosen = handViews()[4]->getCardValue();
    app.tapAt(gripOf(4));
    app.advance(0.8);
    EXPECT_THAT(hand(), SizeIs(14));
    EXPECT_THAT(selected(), ElementsAre(chosen));
    ASSERT_TRUE(app.shows("btnDiscard"));
    app.tap("btnDiscard");
    app.advance(0.8);
    EXPECT_EQ(RmGameData->HistoryCards.back(), chosen);
}

TEST_F(ScriptedRound, PlaysGameAfterGameByButtonAndByDrag) {
    RecordingConnection wire;
    for (int game = 0; game < 3; ++game) {
        awaitMyTurn();
        // The index counts from 0, so a maximum of 5 stands for 6 discards. The last of them ends
        // the game and leaves the hand empty, which is why the checks after a discard stop one
        // turn earlier.
        const int discards = app.find<RmScriptedRound>()->maxOucarIndex() + 1;
        ASSERT_THAT(discards, AllOf(Ge(6), Le(16)));
        for (int turn = 1; turn <= discards; ++turn) {
            SCOPED_TRACE(testing::Message() << "game " << game << ", turn " << turn);
            awaitMyTurn();
            Group cards = hand();
            Group pile = RmGameData->HistoryCards;
            ASSERT_THAT(cards, SizeIs(13));
            ASSERT_EQ(shown("CardQP"), pile.back());

            // Turns 1, 4, 7 and so on draw from the open deck. The index and the way of discarding
            // come from turn as well: turn 1 discards card 1 by the button, turn 4 discards card 4
            // by a drag.
            const bool fromOpenDeck = turn % 3 == 1;
            draw(fromOpenDeck ? "openDeck" : "closedDeck");
            // The drawn card goes to the end of the hand. From the open deck it is known
            // beforehand; from the closed deck it is read from the hand itself, so the comparison
            // then proves that the other 13 kept their places.
            cards.push_back(fromOpenDeck ? pile.back() : hand().back());
            if (fromOpenDeck)
                pile.pop_back();
            ASSERT_EQ(hand(), cards);
            ASSERT_LE(RmGameData->GroupData.size(), kMaxGroups);

            const std::size_t index = turn % 5;
            pile.push_back(cards[index]);
            cards.erase(cards.begin() + static_cast<int>(index));
            turn % 2 ? discardByButton(index) : dragCard(index, "openDeck");
            // The opponent has not discarded within these 0.8 seconds, so my card is still the
            // last of the pile.
            app.advance(0.8);
            if (turn < discards) {
                ASSERT_EQ(hand(), cards);
                ASSERT_EQ(RmGameData->HistoryCards, pile);
                ASSERT_EQ(shown("CardQP"), pile.back());
            }
        }
        EXPECT_THAT(hand(), IsEmpty());
        app.advance(2.6);
        EXPECT_EQ(app.text("nextTips"), "Next game start in 4 seconds");
        EXPECT_TRUE(app.shows("selfFlag"));
        app.advance(3);
        EXPECT_EQ(app.text("nextTips"), "Next game start in 1 seconds");
    }
    EXPECT_THAT(wire.all(), IsEmpty());
}

TEST_F(ScriptedRound, ATurnHasOneDrawAndTheOpponentLeavesMyHandAlone) {
    awaitMyTurn();
    const auto tapDecks = [this] {
        for (const auto deck : {"closedDeck", "closedDeck", "openDeck"})
            app.tap(deck);
        app.advance(0.8);
    };
    // The first tap starts the draw; the other five, while the card flies and after it has landed,
    // must give nothing more.
    tapDecks();
    tapDecks();
    ASSERT_THAT(hand(), SizeIs(14));

    dragCard(0, "openDeck");
    tapDecks();
    app.drag(gripOf(0), gripOf(8));
    app.settle();
    const Group regrouped = hand();
    tapDecks();
    awaitMyTurn();
    EXPECT_THAT(hand(), AllOf(SizeIs(13), Eq(regrouped)));
    // The first open card, my discard and the opponent's discard: 1 + 1 + 1.
    EXPECT_THAT(RmGameData->HistoryCards, SizeIs(3));
}

TEST_F(ScriptedRound, TheCardOfAnUnansweredFinishComesBackWithMyDiscard) {
    draw("closedDeck");
    Group cards = hand();
    dragCard(0, "finishSlot");
    app.answerBox();
    EXPECT_EQ(shown("CardXB"), cards[0]);

    // cards[0] lies on the finish slot, so index 0 of the hand is now cards[1], the one erased
    // below.
    dragCard(0, "openDeck");
    app.advance(0.8);
    cards.erase(cards.begin() + 1);
    EXPECT_THAT(hand(), UnorderedElementsAreArray(cards));
    EXPECT_EQ(shown("CardXB"), std::nullopt);
}

TEST_F(ScriptedRound, WhenMyClockRunsOutTheCardThatIDrewIsDiscardedForMe) {
    enum class Before { Nothing, DrawingFromTheClosedDeck, PuttingTheDrawnCardOnTheFinishSlot, FinishingWithAnother };
    // From the second turn on, a turn begins when it shows.
    draw("closedDeck");
    dragCard(0, "openDeck");
    for (const Before before : {Before::Nothing, Before::DrawingFromTheClosedDeck,
                                Before::PuttingTheDrawnCardOnTheFinishSlot, Before::FinishingWithAnother}) {
        SCOPED_TRACE(static_cast<int>(before));
        awaitMyTurn();
        // awaitMyTurn() ends with a settle, and the 0.3 takes its time off again to get back to
        // the start of the turn.
        const double turnBegan = wallClock().now() - 0.3;
        const Group cards = hand();
        const std::size_t pile = RmGameData->HistoryCards.size();
        if (before != Before::Nothing)
            draw("closedDeck");
        const Card drawn = hand().back();
        if (before == Before::PuttingTheDrawnCardOnTheFinishSlot) {
            // Index 13 is the last of 14 cards, the one just drawn. The question is left
            // unanswered, and the discard must still happen.
            dragCard(13, "finishSlot");
            app.settle();
            ASSERT_EQ(app.boxText(), Language::TIPS_RUMMY_FINISH);
        }
        if (before == Before::FinishingWithAnother) {
            dragCard(0, "finishSlot");
            app.answerBox();
            ASSERT_EQ(shown("CardXB"), cards[0]);
        }
        // The card on the finish slot comes back to the hand as a group of its own.
        const auto isMyHand = [&]() -> Matcher<Group> {
            if (before == Before::FinishingWithAnother)
                return UnorderedElementsAreArray(cards);
            return ElementsAreArray(cards);
        };

        // Counted from the start of the turn, since the moves above take different times: at 29.5
        // seconds the turn is still mine, at 32.5 it must have passed.
        app.advance(turnBegan + 29.5 - wallClock().now());
        EXPECT_THAT(clocks(), ElementsAre(MY_VID));
        EXPECT_THAT(RmGameData->HistoryCards, SizeIs(pile));
        app.advance(3);
        EXPECT_THAT(clocks(), ElementsAre(2));
        EXPECT_THAT(RmGameData->HistoryCards, SizeIs(pile + 1));
        if (before != Before::Nothing) {
            EXPECT_EQ(RmGameData->HistoryCards.back(), drawn);
        }
        EXPECT_THAT(hand(), isMyHand());
        EXPECT_EQ(shown("CardXB"), std::nullopt);

        awaitMyTurn();
        EXPECT_THAT(hand(), isMyHand());
        EXPECT_THAT(RmGameData->HistoryCards, SizeIs(pile + 2));
    }
}

TEST_F(ScriptedRound, ADiscardPlayedForMeFliesFromTheDrawnCardAndTheButtonsGoWithMyTurn) {
    draw("closedDeck");
    dragCard(0, "openDeck");
    awaitMyTurn();
    const double turnBegan = wallClock().now() - 0.3;
    draw("closedDeck");
    // Another card is selected, so that Discard shows.
    app.tapAt(gripOf(2));
    app.settle();
    ASSERT_TRUE(app.shows("btnDiscard"));
    const Card drawn = hand().back();
    // Measured before the clock runs out, while the drawn card still has its view in the hand.
    const Rect place = handViews().back()->get("face").worldBox();
    const auto inHand = [drawn] { return std::ranges::count(hand(), drawn); };
    const auto flying = [this, drawn] {
        std::vector<const Node*> cards;
        for (const Node* node : app.get("panelMidOperation").children())
            if (node->name() == "flyingCard" && node->shown() && node->get<RmCard>("card").getCardValue() == drawn)
                cards.push_back(&node->get("card"));
        return cards;
    };
    // Other cards of the same value may be in the hand, so they are counted apart from the drawn
    // one.
    const auto twins = inHand() - 1;

    app.advance(turnBegan + RmData::kTurnSeconds - wallClock().now());
    for (bool flew = false, landed = false; !landed;) {
        ASSERT_LT(wallClock().now() - turnBegan, RmData::kTurnSeconds + 3) << "the card that I drew never went";
        app.advance();
        const auto cards = flying();
        // True once, in the first frame of the flight, when the card must still be near its place
        // in the hand.
        if (!cards.empty() && !std::exchange(flew, true)) {
            const Rect from = cards.front()->get("face").worldBox();
            EXPECT_LT((from.center() - place.center()).length(), 8) << "it flies from elsewhere";
            EXPECT_NEAR(from.width, place.width, 1) << "it changes its size";
        }
        // Then it lies on the open deck.
        landed = flew && cards.empty();
        // The card must be in exactly one place in each frame. With no twins the sum reads 1 + 0 +
        // 0 in the hand, 0 + 1 + 0 in flight and 0 + 0 + 1 on the deck; a 2 would mean a copy and
        // a 0 a gap.
        EXPECT_EQ(inHand() + std::ssize(cards) + landed, twins + 1) << "drawn more or less than once";
        if (clocks() == std::vector{2}) {
            EXPECT_FALSE(app.shows("btnDiscard")) << "Discard outlasts my turn";
            EXPECT_FALSE(app.shows("btnFinish")) << "Finish outlasts my turn";
        }
    }
    EXPECT_EQ(shown("CardQP"), drawn);
    EXPECT_EQ(inHand(), twins);
    EXPECT_THAT(clocks(), ElementsAre(2));
}

TEST_F(ScriptedRound, AQuestionLeftOpenAsMyClockRunsOutClosesWithMyTurn) {
    enum class Question { Drop, FinishByButton, FinishByDrag };
    draw("closedDeck");
    dragCard(0, "openDeck");
    for (const Question question : {Question::Drop, Question::FinishByButton, Question::FinishByDrag}) {
        SCOPED_TRACE(static_cast<int>(question));
        awaitMyTurn();
        // Drop is offered before the draw. The draw in the initializer of the else-if runs for
        // both Finish questions, as it comes before that condition is tested.
        if (question == Question::Drop) {
            app.tap("btnDrop");
        } else if (draw("closedDeck"); question == Question::FinishByButton) {
            app.tapAt(gripOf(0));
            app.settle();
            app.tap("btnFinish");
        } else {
            dragCard(0, "finishSlot");
        }
        app.settle();
        ASSERT_EQ(app.boxText(), question == Question::Drop ? Language::TIPS_RUMMY_DROP : Language::TIPS_RUMMY_FINISH);

        for (int frame = 0; clocks() != std::vector{2}; ++frame) {
            ASSERT_LT(frame, 40 * 60) << "the opponent's turn never came";
            app.advance();
        }
        app.settle();
        EXPECT_EQ(app.boxText(), "");
    }
}

TEST_F(ScriptedRound, ACardThatReachesTheOpenDeckAsMyClockRunsOutIsTheOneDiscarded) {
    draw("closedDeck");
    dragCard(0, "openDeck");
    awaitMyTurn();
    const double turnBegan = wallClock().now() - 0.3;
    draw("closedDeck");
    Group cards = hand();
    const Vec2 from = gripOf(3);
    const Vec2 to = app.get("openDeck").worldPosition();

    // Held over the open deck until the moment before the card that I drew would be discarded for me.
    input().press(from);
    input().move(mix(from, to, 0.5f));
    app.advance();
    input().move(to);
    // The drawn card is discarded for me one second after kTurnSeconds, so this stops one frame
    // short of it, and the release comes first.
    app.advance(turnBegan + RmData::kTurnSeconds + 1 - Driver::kFrame - wallClock().now());
    input().release(to);
    app.advance(0.5);

    EXPECT_EQ(RmGameData->HistoryCards.back(), cards[3]);
    cards.erase(cards.begin() + 3);
    EXPECT_THAT(hand(), UnorderedElementsAreArray(cards));
}

TEST_F(ScriptedRound, ThePilesGlowOnlyWhileTheyTakeATap) {
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        // The deal, and in a later game the opponent's first turn.
        for (int frame = 0; RmGameData->CurState != STATE_MO || hand().empty(); ++frame) {
            ASSERT_LT(frame, 12 * 60) << "my turn never came";
            ASSERT_THAT(glowing(), IsEmpty()) << "frame " << frame;
            app.advance();
        }
        EXPECT_THAT(glowing(), ElementsAre("closedDeck", "openDeck"));

        app.tap("closedDeck");
        app.advance(0.1);
        // While the drawn card flies, no pile takes a tap, so none may glow.
        EXPECT_THAT(glowing(), IsEmpty());
        app.advance(0.7);
        EXPECT_THAT(glowing(), ElementsAre("openDeck"));
        dragCard(0, "openDeck");
        app.advance(0.1);
        EXPECT_THAT(glowing(), IsEmpty());

        awaitMyTurn();
        EXPECT_THAT(glowing(), ElementsAre("closedDeck", "openDeck"));
        openResult();
    }
}

TEST_F(ScriptedRound, TheStoredResultAddsUp) {
    // The melds are set up from the start message, and each hand in the over message is scored
    // anew: its points must equal the stored fan.
    const Melds melds(RmData::pokerGameStart().unused5);
    for (const SimplePlayer& player : RmData::pokerGameOver().players) {
        EXPECT_THAT(cardsOf(SplitGroup(player.desc)), SizeIs(13));
        EXPECT_EQ(melds.evaluate(SplitGroup(player.desc)).points, player.fan);
    }
}

TEST_F(ScriptedRound, EachExitLeadsToANewLobbyWithoutAWord) {
    RecordingConnection wire;
    app.advance(2);
    app.tap("btnBackLobby");
    EXPECT_EQ(app.boxText(), Language::TIPS_RUMMY_LEAVE_2);
    app.answerBox();
    EXPECT_TRUE(atLobby());
    // Taken at a lobby reached from a table, so that the count after the second visit shows
    // whether nodes of that table stayed alive.
    const int nodes = Node::liveCount();

    openScriptedTable();
    EXPECT_THAT(RmGameData->CardsData, IsEmpty());
    openResult();
    app.tap("btnExitGame");
    app.advance(5); // The question outlasts the popup.
    app.answerBox();
    app.advance(10);
    EXPECT_TRUE(atLobby());
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_THAT(wire.all(), IsEmpty());
}

TEST_F(ScriptedRound, ATableThatWasCoveredGivesWayToTheLobby) {
    draw("closedDeck");
    // An empty scene covers the table for a second; once uncovered, the table must not resume the
    // round.
    director().pushScene(create<Scene>());
    app.advance(1);
    director().popScene();
    app.advance(1);
    EXPECT_TRUE(atLobby());
}

TEST_F(ScriptedRound, RandomTapsAndDragsNeverBreakTheHand) {
    // The fixed seed makes a failing step come again in the next run.
    Random random(6);
    const auto somewhere = [&]() -> Vec2 {
        const auto place =
            random.pick(std::array{"closedDeck", "openDeck", "openDeck", "finishSlot", "operationPos", "", "", ""});
        if (!*place)
            return {random.real(0, 1280), random.real(110, 380)};
        const float spread = place == std::string_view("operationPos") ? 270 : 40;
        return app.scene().get(place).worldPosition() + Vec2{random.real(-spread, spread), 0};
    };

    int games = 0;
    bool playing = false;
    for (int step = 0; step < 2500; ++step) {
        if (!app.boxText().empty()) {
            app.settle();
            // The turn may have passed meanwhile, and taken the question with it.
            if (!app.boxText().empty())
                app.tap(random.between(0, 1) ? "confirmBtn" : "cancelBtn");
            app.settle();
        } else if (app.find<RmGameResultLayer>()) {
            app.advance(1);
        } else if (random.between(0, 1)) {
            app.tapAt(somewhere());
        } else {
            app.drag({random.real(30, 1250), 250}, somewhere(), random.real(0.03f, 0.2f));
        }
        app.advance(random.real(0, 0.15f));

        // exchange() returns whether the hand had cards after the previous step and stores whether
        // it has them now, so a game is counted once, in the step in which the hand becomes empty.
        games += std::exchange(playing, !hand().empty()) && hand().empty();
        if (!playing)
            continue;
        ASSERT_THAT(hand(), UnorderedElementsAreArray(cardsOf(RmGameData->GroupData))) << "step " << step;
        // A card on the finish slot has left the hand but is still mine: 13 in the hand and 1
        // there make 14, the count between a draw and a discard.
        ASSERT_THAT(hand().size() + (RmGameData->DeclareCard != 0), AnyOf(13u, 14u)) << "step " << step;
        ASSERT_LE(RmGameData->GroupData.size(), kMaxGroups) << "step " << step;
    }
    // Guards against a run that passes without having got through its games.
    EXPECT_GE(games, 2);
}

} // namespace
} // namespace zq::rummy
