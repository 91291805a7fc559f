/*
 * Checks the two side-show popups without a table around them: the question must deliver a single
 * answer, and the result must arrange both hands, report the settlement and then hand the cards
 * back. The callbacks write to local variables, which are read between steps of the clock to prove
 * the order of events.
 */
#include "app/zelqorix/teenpatti/model/TpGameData.h"
#include "app/zelqorix/teenpatti/widgets/TpGamePkLayer.h"
#include "app/zelqorix/teenpatti/widgets/TpGamePkResultLayer.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "driver/AppDriver.h"

#include <gmock/gmock.h>

namespace zq::teenpatti {
namespace {

using namespace testing;
using Contestant = TpGamePkResultLayer::Contestant;

TEST(TpGamePkLayer, OnlyTheFirstAnswerCounts) {
    AppDriver app;
    std::string answers;
    // The name looks like format placeholders and must come out unchanged in the sentence.
    app.show<TpGamePkLayer>(
        SimplePlayer{.playerName = "{} %s"}, [&] { answers += "yes"; }, [&] { answers += "no"; });
    EXPECT_EQ(app.text("contentBg/text"), "Alager {} %s requested a side show");
    // Taken while the button can still be reached, so that the second tap lands on the same spot
    // after the refusal. The answer itself is not delivered until the popup has settled.
    const Vec2 agree = app.reach(app.get("btnAgree"));
    app.tap("btnRefuse");
    app.tapAt(agree);
    EXPECT_EQ(answers, "");
    app.settle();
    EXPECT_EQ(answers, "no");
    EXPECT_FALSE(app.find<TpGamePkLayer>());
}

TEST(TpGamePkResultLayer, ShowsTheWinnerOnTheRightAndGivesBothHandsBack) {
    AppDriver app;
    // The 4 matches the low half of 0x14, the second card of the winning hand, which is why card 1
    // wears the mask below and card 0 (0x28) does not.
    services().install(gamedata).laiziList = {4};
    int handsBack = 0, settlements = 0;
    const auto contestant = [&](std::string name, Bytes cards) {
        return Contestant{.playerInfo = {.playerName = name}, .cards = cards, .onHandBack = [&] { ++handsBack; }};
    };
    auto& layer = app.show<TpGamePkResultLayer>(contestant("Asked", {0x3C, 0x2C, 0x15}),
                                                contestant("Defended", {0x28, 0x14, 0x29, 5, 0x28, 0x2A, 0x29}), false);
    layer.setCallback([&] { ++settlements; });
    EXPECT_EQ(app.text("playerBg_1/userName"), "Asked");
    EXPECT_EQ(app.text("playerBg_2/userName"), "Defended");

    const auto hands = layer.get("hands").children();
    // The winner's hand is the first child although its owner was passed second, as the final
    // false makes the second contestant win.
    const auto& winning = static_cast<TpHandCardNode&>(*hands.at(0));
    EXPECT_GT(winning.position().x, 0);
    EXPECT_TRUE(winning.card(1).get("img_mask").shown() && winning.get("cardTypeImg").shown());
    EXPECT_FALSE(winning.card(0).get("img_mask").shown());
    // The loser's list is too short to be believed.
    EXPECT_TRUE(hands.at(1)->get("img_back").shown());
    EXPECT_FALSE(hands.at(1)->get("cardTypeImg").shown());

    // Waits up to 120 frames for the banner, so that the times below count from its appearance: no
    // settlement after 1.9 seconds, one after 2.05.
    for (int frame = 0; frame < 120 && !app.shows("winOrLoseBg"); ++frame)
        app.advance();
    app.advance(1.9);
    EXPECT_EQ(settlements, 0);
    app.advance(0.15);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(handsBack, 0);
    app.settle();
    EXPECT_EQ(handsBack, 2);
    EXPECT_FALSE(app.find<TpGamePkResultLayer>());
}

} // namespace
} // namespace zq::teenpatti
