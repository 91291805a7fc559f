/*
 * Checks the hand itself: where cards and group labels lie, what taps, drags and arrows do to the
 * groups, and how cards enter and leave. The record in RmGameData and the card views are changed
 * by the same gestures, so most tests compare both with one expected hand. The last test plays
 * long random rounds and checks after each that record, views and layout still agree.
 */
#include "app/zelqorix/rummy/hand/HandFixture.h"
#include "engine/ui/Label.h"

#include <random>

namespace zq::rummy {
namespace {

using namespace RmConstant;
using testing::ElementsAre;
using RummyHand = HandFixture;

TEST_F(RummyHand, LaysOutGroupsWithTheirLabelsAndTotals) {
    deal("Qs Ks As | 4d 5d 7c | 9h 9s 9d | 2c Jh Td | 6s");
    // A card is 130 wide, each further card in a group adds 50, and groups stand 10 apart. Four
    // groups of three at 230, one single at 130 and four gaps of 10 make 1090.
    EXPECT_EQ(app.get("containerCard").size().width, 1090);
    std::vector<float> starts, widths;
    std::vector<std::string> labels;
    for (const Node* item : app.get("containerStatus").children()) {
        // Works because the first four groups hold three cards each, so group n starts at view 3n.
        // Another size before the last group would break the index.
        starts.push_back(rig->cardViews()[starts.size() * 3]->position().x);
        widths.push_back(item->size().width);
        labels.push_back(item->get<Label>("tips").text());
    }
    EXPECT_THAT(starts, ElementsAre(65, 305, 545, 785, 1025));
    EXPECT_THAT(widths, ElementsAre(230, 230, 230, 230, 130));
    EXPECT_THAT(labels, ElementsAre("Pure Sequence", "Sequence", "Set", "Invalid(22)", "Invalid(6)"));
    // The two invalid groups together: 2 + 10 + 10 for 2c Jh Td, and 6 for the lone six.
    EXPECT_EQ(RmGameData->RemainScore, 28);
    EXPECT_THAT(RmGameData->counts(), testing::FieldsAre(1, 1, 1));
}

TEST_F(RummyHand, ATapRaisesACardAndAnotherLowersIt) {
    deal(kWinning);
    const Vec2 centre = app.get("handCardsPos").position();
    tap("Ks");
    EXPECT_EQ(rig->cardViews()[1]->position().y, 127.5f);
    // The king is the second card, so its centre is 65 + 50 = 115 in a row 1140 wide, and half the
    // row is taken off to measure from the centre. With nothing selected, the position below falls
    // back to the middle of the row.
    EXPECT_EQ(rig->hand().getDiscardPosition(), (centre + Vec2{115 - 1140 / 2.f, 40}));
    tap("Ks");
    EXPECT_EQ(rig->cardViews()[1]->position().y, 87.5f);
    EXPECT_EQ(rig->hand().getDiscardPosition(), (centre + Vec2{0, 40}));
}

TEST_F(RummyHand, ADraggedCardLandsWhereItIsReleased) {
    // A card released over another group is inserted among its cards, and one released clear of
    // the groups opens a new last group. With six groups already there, it goes to the end of the
    // group it came from instead. In STATE_WAIT and STATE_DROPED the drag changes nothing.
    const struct {
        const char* before;
        const char* card;
        Vec2 by;
        const char* after;
        RoundState state = STATE_PLAY;
    } cases[] = {
        {"2c 3c 4c | 5h 6h 8h", "3c", {210, 0}, "2c 4c | 5h 3c 6h 8h"},
        {"2c 3c 4c | 5h 6h 8h", "8h", {-320, 0}, "2c 8h 3c 4c | 5h 6h"},
        // The emptied group renumbers those after it.
        {"Kd | 2c 3c 4c | 5h 6h 8h", "Kd", {360, 0}, "2c 3c 4c | 5h Kd 6h 8h"},
        {"2c 3c 4c | 5h 6h 8h", "2c", {-200, 0}, "3c 4c | 5h 6h 8h | 2c"},
        {"2c 3c 4c | 5h 6h 8h", "3c", {0, 200}, "2c 4c | 5h 6h 8h | 3c", STATE_CHU},
        {"2c 3c | 4c | 5h | 6h | 8h | 9h", "2c", {0, 200}, "3c 2c | 4c | 5h | 6h | 8h | 9h", STATE_CHU},
        {"2c 3c 4c | 5h 6h 8h", "3c", {210, 0}, "2c 3c 4c | 5h 6h 8h", STATE_WAIT},
        {"2c 3c 4c | 5h 6h 8h", "3c", {210, 0}, "2c 3c 4c | 5h 6h 8h", STATE_DROPED},
    };
    for (const auto& [before, card, by, after, state] : cases) {
        SCOPED_TRACE(after);
        deal(before, state);
        dragTo(card, rig->grip(card) + by);
        expectHand(after);
    }
}

TEST_F(RummyHand, AMoveInsideAGroupCountsAsATap) {
    deal("2c 3c 4c 5c");
    dragTo("3c", rig->grip("3c") + Vec2{60, 0});
    // The views now show 3c in third place while the record keeps the dealt order, so expectHand,
    // which wants the two to agree, cannot be used here.
    EXPECT_EQ(rig->cardViews()[2]->getCardValue(), parseCards("3c").front());
    EXPECT_TRUE(rig->cardViews()[2]->getSelected());
    EXPECT_EQ(RmGameData->GroupData, parseHand("2c 3c 4c 5c"));
}

TEST_F(RummyHand, ArrowsSwapNeighboursInAnyState) {
    deal("2c | 3d 4d | 5h", STATE_WAIT);
    const auto items = app.get("containerStatus").children();
    EXPECT_FALSE(items.front()->get("btnLeft").visible());
    EXPECT_FALSE(items.back()->get("btnRight").visible());
    // The first swap gives 3d 4d | 2c | 5h, and the left arrow of the third group then moves 5h in
    // front of 2c.
    app.tap(items[0]->get("btnRight"));
    app.settle();
    app.tap(items[2]->get("btnLeft"));
    expectHand("3d 4d | 5h | 2c");
}

TEST_F(RummyHand, ADrawnCardOpensAGroupUntilThereAreSix) {
    deal("2c | 3d | 4h | 5s | 6c");
    const float centre = app.get("handCardsPos").position().x;
    // Five single cards and four gaps make 690. The drawn card is to land one gap and half a card
    // past the right end, 10 + 65 = 75, where a sixth group would begin.
    EXPECT_EQ(rig->hand().getAcceptPosition().x, centre + 690 / 2.f + 75);
    rig->hand().insertCard(parseCards("8d").front());
    // Now there are six groups, 830 wide, and the next card must join the last. Its centre lies 50
    // past that of the 8d, which is 65 inside the right end, so 15 inside.
    EXPECT_EQ(rig->hand().getAcceptPosition().x, centre + 830 / 2.f - 15);
    rig->hand().insertCard(parseCards("9d").front());
    expectHand("2c | 3d | 4h | 5s | 6c | 8d 9d");
    // Holds just the two inserted cards, as the dealt ones were never put there.
    EXPECT_EQ(RmGameData->CardsData, parseCards("8d 9d"));
}

TEST_F(RummyHand, TheOpenDeckTakesOneCardOnTheDiscardTurnOnly) {
    deal(kWinning, STATE_MO);
    dragOnto("6s", "openDeck");
    EXPECT_THAT(discards, testing::IsEmpty());

    deal(kWinning);
    dragOnto("6s", "openDeck");
    expectHand("Qs Ks As | 4d 5d 7c | 9h 9s 9d | 2c 2d 2h 2s");
    // The card leaves the hand at once and shows on the deck, unlike a discard by button, which
    // leaves the hand as it was.
    EXPECT_EQ(rig->cardOn("openDeck").getCardValue(), 0x36);
    dragOnto("2s", "openDeck");
    // Still one message after the second drag, and it is the one for the six. Cards are joined by
    // "-" within a group, each in decimal: Qs is 0x3C, so 60.
    EXPECT_THAT(discards, ElementsAre(testing::FieldsAre(0x36, "60-61-49=4-5-23=41-57-9=18-2-34-50", true)));
    EXPECT_EQ(rig->cardViews().size(), kHandSize);
}

TEST_F(RummyHand, AnInterruptedDragLosesNothing) {
    // The second lambda reads rig when it is called, so it acts on the hand dealt in the current
    // pass.
    const std::function<void()> interruptions[] = {[] { input().cancelTouch(); }, [&] { rig->hand().initHandCards(); }};
    for (const auto& interrupt : interruptions) {
        deal(kWinning);
        const Vec2 deck = app.get("openDeck").worldBox().center();
        input().press(rig->grip("Ks"));
        input().move(deck - Vec2{0, 10});
        input().move(deck);
        EXPECT_TRUE(app.shows("zoneGlow"));
        interrupt();
        // The finger is still down on the deck when the drag is broken off, so this release must
        // not count as a drop.
        input().release(deck);
        app.settle();
        expectHand(kWinning);
        EXPECT_FALSE(app.shows("zoneGlow"));
        EXPECT_THAT(discards, testing::IsEmpty());
    }
}

/// Plays the table's part for a player who touches anything, at any speed.
class RummyHandAtRandom : public HandFixture {
protected:
    // The limit must be above zero. The sequence of std::mt19937 is fixed by the standard, so the
    // seed gives the same numbers on every run and a failing round can be repeated.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    Vec2 somewhere() {
        const char* const targets[] = {"containerCard", "containerCard",   "containerCard",
                                       "containerCard", "containerStatus", "panelBtns",
                                       "openDeck",      "finishSlot",      "panelMidOperation"};
        // Four of the nine entries are the card row, so it is picked most often.
        const Rect box = app.get(targets[below(std::size(targets))]).worldBox();
        // Braces evaluate from left to right, so x takes its random number before y. The fractions
        // run from 0 to 0.999 and leave out the far edges.
        return {box.x + box.width * static_cast<float>(below(1000)) / 1000,
                box.y + box.height * static_cast<float>(below(1000)) / 1000};
    }

    void gesture() {
        Vec2 point = somewhere();
        input().press(point);
        // No legs at all makes a plain tap.
        for (int legs = below(3); legs > 0; --legs) {
            const Vec2 from = std::exchange(point, somewhere());
            // The last step has a fraction of exactly 1, so each leg ends on its target and the
            // release happens where the finger is.
            for (int step = 1, steps = 1 + below(8); step <= steps; ++step)
                input().move(mix(from, point, static_cast<float>(step) / static_cast<float>(steps)));
            // The hand is now and then rebuilt under a finger that is still down.
            if (below(20) == 0)
                rig->hand().initHandCards();
        }
        if (below(20) == 0)
            input().cancelTouch();
        input().release(point);
        // One to twelve frames may be too few for the cards to come to rest, so the next gesture
        // can catch them moving.
        app.advance(Driver::kFrame * (1 + below(12)));
    }

    /// Each discard comes straight back as the next draw, so the cards never change.
    void answer() {
        app.advance(1);
        // A question left open is answered first, either way, as the answer decides whether a card
        // on the finish slot returns.
        if (app.shows("cancelBtn"))
            press(below(2) ? "cancelBtn" : "confirmBtn");
        if (!discards.empty()) {
            // The record is set to the hand named in the message before the card is inserted, so
            // the card is added to a hand that no longer holds it.
            RmGameData->GroupData = SplitGroup(discards.back().handLinkCards);
            rig->hand().insertCard(discards.back().card);
            discards.clear();
        }
        // The discard turn fills three of the five places, since that is when cards can leave the
        // hand.
        const RoundState states[] = {STATE_CHU, STATE_CHU, STATE_CHU, STATE_MO, STATE_DECLARE};
        RmGameData->CurState = states[below(std::size(states))];
        app.settle();
    }

private:
    std::mt19937 random_{11};
};

TEST_F(RummyHandAtRandom, NoCardIsEverLostDoubledOrLeftAstray) {
    // Qs, 9h and J1 occur twice, so a mix-up between equal cards shows as a wrong count.
    constexpr auto kWithTwins = "Qs Qs As | 4d 5d 7c | 9h 9h 9d | 2c J1 J1 2s | 6s";
    deal(kWithTwins);
    for (int round = 0; round < 600; ++round) {
        // Stops at the first discard, because answer puts back only the last one in the list.
        for (int count = 1 + below(5); count > 0 && discards.empty(); --count)
            gesture();
        answer();

        const Groups& groups = RmGameData->GroupData;
        Group held = cardsOf(groups);
        const auto views = rig->cardViews();
        // Compares the cards in any order but counts duplicates, so a lost card and a doubled one
        // both fail. A failed assertion ends the test, as later rounds build on this one.
        ASSERT_TRUE(std::ranges::is_permutation(views, held, {}, &RmCard::getCardValue)) << round;
        // A card waiting on the finish slot is in neither the views nor the groups, so it is added
        // only for the comparison with the full deal.
        if (RmGameData->DeclareCard != 0)
            held.push_back(RmGameData->DeclareCard);
        ASSERT_TRUE(std::ranges::is_permutation(held, cardsOf(parseHand(kWithTwins)))) << round;
        ASSERT_LE(groups.size(), kMaxGroups) << round;
        ASSERT_EQ(app.get("containerStatus").children().size(), groups.size()) << round;

        // The places are worked out afresh from the record and run in the same order as the views.
        const HandRow slots(groups);
        for (std::size_t index = 0; index < views.size(); ++index) {
            // A selected card rests higher than its slot by kRaise. Checking position and scale
            // shows that no card was left halfway through a drag or a move.
            const Vec2 slot = slots.places()[index].centre + Vec2{0, views[index]->getSelected() ? HandRow::kRaise : 0};
            ASSERT_LT((views[index]->position() - slot).length(), 0.01f) << round;
            ASSERT_FLOAT_EQ(views[index]->scale().x, 1) << round;
        }
    }
}

} // namespace
} // namespace zq::rummy
