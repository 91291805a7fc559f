/*
 * Checks which picture each card of a three-card hand shows after it is filled, flipped or dealt
 * out. deal adds a hand to the scene and fills it, and seen reads it back as three picture names.
 * The local player's hand, made with MY_VID, keeps its cards covered until flip, while other hands
 * show theirs at once. Flips and deals run on the clock, so the checks between two advances catch
 * the stages in the middle.
 */
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/network/eventObj.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"
#include "driver/AppDriver.h"
#include "engine/ui/Sprite.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zq::teenpatti {
namespace {

using TpConstant::MY_VID;
using namespace testing;

constexpr auto kBack = "poker_back";
constexpr auto kJoker = "poker_red_joker2";

struct ThreeCards : Test {
    TpHandCardNode& deal(int seat, const Bytes& cards) {
        auto& hand = app.scene().add<TpHandCardNode>(seat);
        hand.fillCards(cards);
        return hand;
    }
    /// The large picture that each card shows.
    static std::vector<std::string> seen(const TpHandCardNode& hand) {
        std::vector<std::string> pictures;
        for (std::size_t i = 0; i < TpHandCardNode::kCards; ++i) {
            // A shown back covers the face, so it is looked at first; a card that shows neither
            // gives an empty string.
            const auto& back = hand.card(i).get<Sprite>("img_back");
            const auto& top = back.shown() ? back : hand.card(i).get<Sprite>("img_bcolor");
            pictures.push_back(top.shown() ? std::filesystem::path(top.image()).stem() : "");
        }
        return pictures;
    }

    AppDriver app;
};

TEST_F(ThreeCards, DrawsEachFaceOnceAndWhatIsNoCardFaceDown) {
    // Neither 0 nor 0xEE is a card, and the third is missing; all three fall back to the back.
    // Below, a missing third card does the same beside two valid ones.
    EXPECT_THAT(seen(deal(2, {0, 0xEE})), Each(kBack));
    auto& hand = deal(2, {0x3D, 0x42});
    EXPECT_THAT(seen(hand), ElementsAre("poker_black_King", kJoker, kBack));

    // Other cards in a second fill do not replace faces already drawn. The flag greys the hand:
    // the back gets another picture and the faces are dimmed to 127.
    hand.fillCards(Bytes{0x01, 0x02}, true);
    EXPECT_THAT(seen(hand), ElementsAre("poker_black_King", kJoker, "poker_back_grey"));
    EXPECT_EQ(hand.card(0).color(), (Color{127, 127, 127}));
}

TEST_F(ThreeCards, MyWildCardShowsItsFaceBeforeItTurnsIntoAJoker) {
    // The list is matched against the low half of a card: 0x14 gives 4 and becomes the joker,
    // while 0x22 gives 2 and 0x0C gives 12, which are not in it.
    services().install(gamedata).laiziList = {1, 13, 4, 7};
    int seeButtonChanges = 0;
    listen(app.scene(), TpConstant::EVENT_HIDE_SHOW_BTN_SEE, [&] { ++seeButtonChanges; });
    const Bytes cards{0x22, 0x14, 0x0C};
    EXPECT_THAT(seen(deal(3, cards)), ElementsAre("poker_heart_big", kJoker, "poker_red_Queen"));

    auto& mine = deal(MY_VID, cards);
    // Filling the hand again must not uncover it. After the flip the real face is there at 0.6
    // seconds and the joker at 1.3, with a single button event for the whole course.
    mine.fillCards(cards);
    mine.flip();
    EXPECT_THAT(seen(mine), Each(kBack));
    app.advance(0.6);
    EXPECT_THAT(seen(mine), ElementsAre("poker_heart_big", "poker_club_big", "poker_red_Queen"));
    app.advance(0.7);
    EXPECT_THAT(seen(mine), ElementsAre("poker_heart_big", kJoker, "poker_red_Queen"));
    EXPECT_EQ(seeButtonChanges, 1);
}

TEST_F(ThreeCards, UnderTheJokerRuleMyBlindHandShowsItsJoker) {
    g_gameGlobal->setCurMainGameRule(g_gameConstant::GAME_PLAY_RULE_ZQX_JOKER);
    EXPECT_THAT(seen(deal(2, {})), Each(kBack));
    auto& mine = deal(MY_VID, {});
    // The first place shows the joker even though no cards were given; the flip below leaves it
    // alone and turns the other two.
    EXPECT_THAT(seen(mine), ElementsAre(kJoker, kBack, kBack));

    mine.fillCards(Bytes{0x41, 0x35, 0x1B});
    mine.flip();
    EXPECT_THAT(seen(mine), ElementsAre(kJoker, kBack, kBack));
    app.advance(0.6);
    EXPECT_THAT(seen(mine), ElementsAre(kJoker, "poker_spade_big", "poker_black_Jack"));
}

TEST_F(ThreeCards, ADealFromAPointEndsWithEachCardInItsPlace) {
    auto& hand = deal(2, {});
    hand.initCardPos(Vec2{200, 300}, 0.5f);
    // Recorded before the deal begins, as the deal moves the card away. At 0.25 seconds the last
    // card still waits at the starting point, and by 0.85 it must be back here.
    const Vec2 place = hand.card(2).worldPosition();
    hand.playSendCardsAmt(2, {640, 500});
    app.advance(0.25);
    EXPECT_EQ(hand.card(2).worldPosition(), (Vec2{640, 500}));
    app.advance(0.6);
    EXPECT_EQ(hand.card(2).worldPosition(), place);
}

} // namespace
} // namespace zq::teenpatti
