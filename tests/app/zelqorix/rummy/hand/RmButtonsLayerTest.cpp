/*
 * Checks which buttons a hand offers and what pressing them does to the record, the message box
 * and the finish slot. The buttons answer both to the selection on the current turn and to events
 * that the tests post themselves. A finish can start from the button or from a card dropped on the
 * slot, and both ways must lead to the same question.
 */
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/rummy/hand/HandFixture.h"

namespace zq::rummy {
namespace {

using namespace RmConstant;

class RummyButtons : public HandFixture {
protected:
    // Joins the visible names in the fixed order of the list, so "DiscardFinish" means exactly
    // those two and an empty string means none of the five.
    [[nodiscard]] std::string offered() const {
        std::string names;
        for (const std::string name : {"Group", "Discard", "Drop", "Declare", "Finish"})
            if (app.shows("btn" + name))
                names += name;
        return names;
    }
    void update(BtnUpdate type, bool on = true) {
        postEvent(EVENT_REFRESH_SINGLE_BTN, {type, on});
        app.settle();
    }
};

TEST_F(RummyButtons, FollowTheSelectionAndTheTurn) {
    deal(kWinning, STATE_MO);
    tap("6s");
    EXPECT_EQ(offered(), "");
    tap("2s");
    EXPECT_EQ(offered(), "Group");
    // The state is written straight into the record. The next tap lowers the two and leaves the
    // six selected alone, which on this turn can be discarded or finished.
    RmGameData->CurState = STATE_CHU;
    tap("2s");
    EXPECT_EQ(offered(), "DiscardFinish");
    dragTo("6s", rig->grip("9s"));
    EXPECT_EQ(offered(), "") << "the drag has cleared the selection";

    tap("6s");
    // Declare takes the place of Finish while the same card stays selected.
    update(BtnUpdate::Declare);
    EXPECT_EQ(offered(), "DiscardDeclare");
    update(BtnUpdate::Reset);
    EXPECT_EQ(offered(), "");
}

TEST_F(RummyButtons, DropShowsItsCostAndAsks) {
    deal(kWinning, STATE_MO);
    postEvent(EVENT_REFRESH_DROP_SCORE, {40});
    update(BtnUpdate::Drop);
    EXPECT_EQ(app.text("dropValue"), "2");
    press("btnDrop");
    EXPECT_EQ(app.boxText(), Language::TIPS_RUMMY_DROP);
    press("confirmBtn");
    EXPECT_EQ(app.boxText(), "");

    RmGameData->tablePlayers.clear();
    press("btnDrop");
    EXPECT_EQ(app.boxText(), "") << "nobody sits here";
    update(BtnUpdate::Reset);
    EXPECT_EQ(app.text("dropValue"), "???");
}

TEST_F(RummyButtons, GroupNeverOpensASeventhGroup) {
    // The four is tapped before the two, yet the new group reads 2c 4d, in the order of the hand.
    // In the second case both old groups empty and vanish. In the third there are six groups
    // already and neither source empties, so the cards join the last one, behind Th.
    const std::pair<const char*, const char*> cases[] = {
        {"2c 3c | 4d 5d", "3c | 5d | 2c 4d"},
        {"2c | 4d", "2c 4d"},
        {"2c 3c | 4d 5d | 6h | 8h | 9h | Th", "3c | 5d | 6h | 8h | 9h | Th 2c 4d"},
    };
    for (const auto& [before, after] : cases) {
        deal(before, STATE_PLAY);
        tap("4d");
        tap("2c");
        press("btnGroup");
        expectHand(after);
        EXPECT_EQ(offered(), "");
    }
}

TEST_F(RummyButtons, AStaleSelectionCannotUndoADraw) {
    deal("2c 3c 4d", STATE_PLAY);
    tap("2c");
    tap("3c");
    // The draw comes between the selection and the press, so the press must keep the king and must
    // not pull 2c and 3c out of their group.
    rig->hand().insertCard(parseCards("Kh").front());
    press("btnGroup");
    expectHand("2c 3c 4d | Kh");
}

TEST_F(RummyButtons, DiscardNamesTheCardAndLeavesTheHandToTheTable) {
    deal("2c 3c | 4d");
    tap("3c");
    press("btnDiscard");
    // The message holds the card and then the rest of the hand in decimal, with "=" between
    // groups: 18 is 0x12, the 2c, and 4 is the 4d. The last field is false for the button and true
    // for a drag to the open deck.
    EXPECT_THAT(discards, testing::ElementsAre(testing::FieldsAre(0x13, "18=4", false)));
    expectHand("2c 3c | 4d");
}

TEST_F(RummyButtons, FinishAsksOnlyWhenTheOtherCardsHavePoints) {
    const struct {
        const char* hand;
        const char* card;
        bool asks;
    } cases[] = {
        {kWinning, "6s", false},
        {kWinning, "2s", true},
        // Without the six nothing pure is left.
        {"5h 6h 7h 8h | 4d 5d 7c | 9h 9s 9d | 2c 2d 2h 2s", "6h", true},
    };
    for (const auto& [hand, card, asks] : cases) {
        deal(hand);
        tap(card);
        press("btnFinish");
        EXPECT_EQ(app.boxText() == Language::TIPS_RUMMY_FINISH, asks) << card;

        // Dealt again so that the drop is judged on the full hand, whatever the button has done to
        // it.
        deal(hand);
        dragOnto(card, "finishSlot");
        EXPECT_EQ(app.boxText() == Language::TIPS_RUMMY_FINISH, asks) << card;
        EXPECT_EQ(rig->cardOn("finishSlot").getCardValue(), parseCards(card).front());
    }
}

TEST_F(RummyButtons, ACardOnTheFinishSlotComesBackUnlessTheFinishIsConfirmed) {
    constexpr auto kKingAtTheEnd = "Qs As | 4d 5d 7c | 9h 9s 9d | 2c 2d 2h 2s | 6s | Ks";
    deal(kWinning);
    dragOnto("Ks", "finishSlot");
    EXPECT_FALSE(app.shows("closeBtn"));
    press("cancelBtn");
    // The king returns as a sixth group at the end, not to its old place between Qs and As.
    expectHand(kKingAtTheEnd);
    EXPECT_FALSE(rig->cardOn("finishSlot").visible());

    // Another question opens before this one can.
    app.drag(rig->grip("Ks"), app.get("finishSlot").worldBox().center());
    // No settle comes between the drag and this box. The king has to be back in the hand even
    // before the box is answered.
    ShowConfirmCancelBox("Leave?");
    app.settle();
    expectHand(kKingAtTheEnd);
    press("cancelBtn");

    dragOnto("Ks", "finishSlot");
    press("confirmBtn");
    EXPECT_EQ(rig->cardViews().size(), kHandSize);
    // A second card takes the place of the first.
    dragOnto("6s", "finishSlot");
    // The king comes back as the last group, and the group of the six vanishes because its only
    // card is now on the slot.
    expectHand("Qs As | 4d 5d 7c | 9h 9s 9d | 2c 2d 2h 2s | Ks");

    // The game ends while the question is open.
    rig->hand().clearHandCards();
    // Cancelling would otherwise bring the six back, but a cleared hand must stay empty.
    press("cancelBtn");
    EXPECT_THAT(rig->cardViews(), testing::IsEmpty());
}

} // namespace
} // namespace zq::rummy
