/*
 * Checks how a single card chooses its pictures and its wild mark, and how the history popup sorts
 * cards into rows.
 */
#include "app/zelqorix/rummy/hand/HandFixture.h"
#include "app/zelqorix/rummy/popups/RmHistoryLayer.h"
#include "engine/core/Missing.h"

namespace zq::rummy {
namespace {

using RummyCard = HandFixture;

TEST_F(RummyCard, EveryCardHasItsPicturesAndAnyOtherByteShowsTheBack) {
    auto& view = app.show<RmCard>();
    int faces = 0;
    // Runs one past each end of a byte, from -1 to 256, so values that cannot be a card are tried
    // as well.
    for (Card card = -1; card <= 0x100; ++card) {
        view.refreshCard(card);
        EXPECT_NE(view.getFace().visible(), view.get("back").visible()) << card;
        if (!view.getFace().visible())
            continue;
        ++faces;
        const bool figure = rankOf(card) >= kJack || isJoker(card);
        EXPECT_EQ(view.get("big_JQKW").visible(), figure) << card;
        EXPECT_NE(view.get("big_normal").visible(), figure) << card;
    }
    // Four suits of thirteen and two jokers.
    EXPECT_EQ(faces, 54);
    EXPECT_THAT(missingResources(), testing::IsEmpty());
}

TEST_F(RummyCard, ShowsItselfWildOnceTheCutCardIsKnown) {
    deal("2c");
    RmGameData->WildCheck = false;
    auto& joker = app.open<RmCard>(kSmallJoker);
    EXPECT_FALSE(joker.get("wild").visible());

    // The joker is already open when the flag changes, so the event has to reach cards on screen.
    // The 2c in the hand must stay plain.
    RmGameData->WildCheck = true;
    postEvent(RmConstant::EVENT_REFRESH_WILD_STATUS);
    app.settle();
    EXPECT_TRUE(joker.get("wild").visible());
    EXPECT_EQ(joker.getFace().color(), RmConstant::WildColor.wild);
    EXPECT_FALSE(rig->cardViews().front()->get("wild").visible());
}

TEST_F(RummyCard, TheHistoryHasARowForEachSuitAndClosesAtATap) {
    deal("2c");
    RmGameData->HistoryCards = {0x23, 0x19, 0, 0x24, 0x7F, kSmallJoker, 0x31, 0x01};
    const auto& history = app.open<RmHistoryLayer>();
    std::vector<Vec2> places;
    for (const Node* card : history.get("container").children())
        places.push_back(card->position());
    // Rows lie 65 apart, from 300 for spades down to 40 for the joker. A second card in a row sits
    // 14 further right, as 0x24 at 42 does beside 0x23 at 28. The entries 0 and 0x7F take no
    // place, so eight values give six cards.
    EXPECT_EQ(places, (std::vector<Vec2>{{28, 235}, {28, 170}, {42, 235}, {28, 40}, {28, 300}, {28, 105}}));

    app.tapAt(history.get("contentBg").worldBox().center());
    // The history reference must not be used once the layer has closed.
    EXPECT_EQ(app.find<RmHistoryLayer>(), nullptr);
}

} // namespace
} // namespace zq::rummy
