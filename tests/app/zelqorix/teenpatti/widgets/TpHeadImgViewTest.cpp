/*
 * Checks a seat's head view: the amounts it shows, the popup that a tap opens and the effects
 * around the picture. seat opens a view, places it and fills in the same player, so the tests
 * differ in number and position. tap lets everything settle before it returns, so the checks that
 * follow see the final state.
 */
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"

#include "app/global/GameGlobal.h"
#include "app/zelqorix/common/GamePlayerLayer.h"
#include "app/zelqorix/teenpatti/model/TpConstant.h"
#include "driver/AppDriver.h"

#include <gmock/gmock.h>

namespace zq::teenpatti {
namespace {

using namespace testing;

struct TeenPattiHead : Test {
    TeenPattiHead() { g_gameGlobal->setMaxPlayerNum(5); }

    TpHeadImgView& seat(int number, Vec2 position) {
        auto& head = app.open<TpHeadImgView>(number);
        head.initHeadImgPos(position);
        // Amounts are shown divided by 100: the gold reads "700" in seat 1 and the bet reads "25"
        // elsewhere. Table positions count from 0, seat numbers from 1.
        head.updateHeadImgPlayerInfo(SimplePlayer{.playerName = "Zoya", .gold = 70'000, .tablePos = number - 1}, 2500);
        return head;
    }
    void tap(const TpHeadImgView& head) {
        app.tapAt(head.panel_main().worldPosition());
        app.settle();
    }

    AppDriver app;
};

TEST_F(TeenPattiHead, IShowMyGoldAndTheOthersTheirBetWhichStaysWhenTheyLeave) {
    seat(1, {640, 100});
    auto& other = seat(2, {100, 400});
    EXPECT_THAT(app.texts(), UnorderedElementsAre("Zoya", "700", "Zoya", "25"));
    // No player but a true flag: the name goes and the bet stays. The call without arguments
    // further down clears the bet as well.
    other.updateHeadImgPlayerInfo(std::nullopt, 0, true);
    EXPECT_THAT(app.texts(), UnorderedElementsAre("Zoya", "700", "25"));
    tap(other);
    EXPECT_FALSE(app.find<GamePlayerLayer>());
    other.updateHeadImgPlayerInfo();
    EXPECT_THAT(app.texts(), UnorderedElementsAre("Zoya", "700"));
}

TEST_F(TeenPattiHead, ATapOnAnotherPlayerOpensOnePopupTowardsTheMiddle) {
    const auto& me = seat(1, {640, 100});
    const auto& left = seat(3, {100, 400});
    const auto& right = seat(4, {1180, 400});
    // Returns one x per open popup, so a single matcher checks both how many there are and where
    // they stand.
    const auto popupsAt = [&] {
        std::vector<float> xs;
        for (const Node* node : app.scene().children())
            if (node->name() == GamePlayerLayer::NAME)
                xs.push_back(node->get("bg").worldPosition().x);
        return xs;
    };
    tap(left);
    // The second tap must not stack another popup. The one for the left head lies between it and
    // the middle at 640, and a tap on the right head replaces it.
    tap(left);
    EXPECT_THAT(popupsAt(), ElementsAre(AllOf(Gt(100), Lt(640))));
    tap(right);
    EXPECT_THAT(popupsAt(), ElementsAre(AllOf(Gt(640), Lt(1180))));
    tap(me);
    EXPECT_THAT(popupsAt(), IsEmpty());
}

TEST_F(TeenPattiHead, TheRingLastsUntilTheWinnersEffectReplacesIt) {
    auto& head = seat(2, {100, 400});
    const Node& effects = head.get("node_amt");
    head.playAnimation(ShowState::STATE_SHOW_WAIT_DEFENCE);
    app.advance(5);
    EXPECT_THAT(effects.children(), SizeIs(1));
    // The count stays at 1, so the winner's effect has taken the place of the ring and does not
    // join it. It ends by itself between 1.9 and 2.1 seconds.
    head.playAnimation(ShowState::STATE_SHOW_WIN);
    app.advance(1.9);
    EXPECT_THAT(effects.children(), SizeIs(1));
    app.advance(0.2);
    EXPECT_THAT(effects.children(), IsEmpty());
}

} // namespace
} // namespace zq::teenpatti
