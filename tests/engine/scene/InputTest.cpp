/*
 * Checks which node gets a touch when several lie under the same point. Targets that share one
 * spot append their names to a common string when clicked, so the string after a tap tells who
 * answered and in what order. The driver plays the taps and drags, and the tests change order,
 * visibility, clipping or scene between them.
 */
#include "driver/Driver.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

constexpr Vec2 kSpot{300, 300};

struct InputTest : testing::Test {
    /// A square of 100 round the spot that writes its name down when it is clicked.
    template <class T = Panel>
    T& addTarget(Node& parent, std::string name) {
        T& target = parent.add<T>(Skin(), Size{100, 100});
        // The position is converted into the parent's space, so a target lands on the same spot of
        // the screen whatever parent it is given.
        target.setPosition(parent.toLocal(kSpot));
        target.onClick([this, name] { clicks += name; });
        return target;
    }

    std::string clicksOfTapAt(Vec2 point) {
        app.tapAt(point);
        // Taking the string empties it, so each result holds the clicks of its own tap alone.
        return std::exchange(clicks, {});
    }

    Driver app;
    std::string clicks;
};

TEST_F(InputTest, TheFrontmostTakesATouchUnlessItLetsItThrough) {
    Node& a = addTarget(app.scene(), "a");
    Node& b = addTarget(app.scene(), "b");
    EXPECT_EQ(clicksOfTapAt(kSpot), "b");
    b.setSwallowTouches(false);
    EXPECT_EQ(clicksOfTapAt(kSpot), "ba");
    a.setZ(1);
    EXPECT_EQ(clicksOfTapAt(kSpot), "a");
    // The target c is a child of b, which lies behind a. Its global order lifts it above a all the
    // same, but hiding b below still hides c with it.
    addTarget(b, "c").setGlobalZ(1);
    EXPECT_EQ(clicksOfTapAt(kSpot), "c");
    b.setVisible(false);
    EXPECT_EQ(clicksOfTapAt(kSpot), "a");
}

TEST_F(InputTest, WhatIsClippedAwayCannotBeTouched) {
    auto& window = app.scene().add<Panel>(Skin(), Size{20, 20});
    window.setPosition(kSpot);
    window.setClipping(true);
    addTarget(window, "a");
    EXPECT_EQ(clicksOfTapAt(kSpot), "a");
    // The point is 30 from the centre: inside the target, which reaches 50, but outside the
    // window, which reaches 10.
    EXPECT_EQ(clicksOfTapAt(kSpot + Vec2{30, 0}), "");
}

TEST_F(InputTest, ReleasingOutsideOrAfterTheTargetWentClicksNothing) {
    Node& target = addTarget(app.scene(), "a");
    std::vector<TouchPhase> phases;
    target.onTouch([&](const Touch& touch) { phases.push_back(touch.phase); });
    // The release is 200 away from a target that reaches 50, so the touch ends as Cancelled and
    // not as a click.
    app.drag(kSpot, kSpot + Vec2{200, 0}, Driver::kFrame);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));

    input().press(kSpot);
    target.removeFromParent();
    app.advance();
    input().release(kSpot + Vec2{1, 0});
    EXPECT_EQ(clicks, "");
}

TEST_F(InputTest, ASceneOnItsWayOutTakesNoSecondTap) {
    addTarget(app.scene(), "a");
    director().pushScene(create<Scene>());
    EXPECT_EQ(clicksOfTapAt(kSpot), "");
}

TEST_F(InputTest, AButtonsLookAnswerAndReachAreApart) {
    addTarget(app.scene(), "below");
    auto& button = addTarget<Button>(app.scene(), "button");
    button.setBright(false);
    EXPECT_EQ(clicksOfTapAt(kSpot), "button");
    // A disabled button gives no click but still keeps the touch from the target below. Only
    // setTouchEnabled(false) lets it through.
    button.setEnabled(false);
    EXPECT_EQ(clicksOfTapAt(kSpot), "");
    button.setTouchEnabled(false);
    EXPECT_EQ(clicksOfTapAt(kSpot), "below");
}

} // namespace
} // namespace zq
