/*
 * Checks how actions and timers on a node spend the time they are given. The tests start them on a
 * node, move the clock by hand with step() or advance(), then compare the node's state or the
 * shared call counter with the time that has passed.
 */
#include "driver/Driver.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

struct ActionTest : testing::Test {
    Driver app;
    Node& node = app.scene().add<Node>();
    int calls = 0;
    const Action count = act::call([this] { ++calls; });
};

TEST_F(ActionTest, ASequenceCarriesTheRestOfAFrameIntoItsNextStep) {
    // The first 0.1 s spend 0.05 on the delay and 0.05 on the move, which is then half done at x =
    // 50. The parallel step lasts as long as its slowest part, so count waits until 0.05 + 0.4 =
    // 0.45 s.
    node.run({act::delay(0.05), act::parallel({act::moveTo(0.1, {100, 0}), act::fadeOut(0.4)}), count});
    engine().step(0.1);
    EXPECT_NEAR(node.position().x, 50, 0.01);
    engine().step(0.3);
    EXPECT_EQ(node.position(), (Vec2{100, 0}));
    EXPECT_EQ(calls, 0);
    engine().step(0.05);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(ActionTest, EachRoundOfARepeatStartsAfreshAndMovesAddUp) {
    node.run(act::repeat(3, {act::moveBy(0.1, {10, 0}, Ease::BackOut), count}));
    node.run(act::moveBy(0.2, {0, 7}));
    app.advance(1);
    EXPECT_EQ(calls, 3);
    EXPECT_LT((node.position() - Vec2{30, 7}).length(), 0.01);
}

TEST_F(ActionTest, AnEndlessActionWithoutDurationRunsOnceAFrame) {
    node.run(act::forever(count));
    app.advance(5 * Driver::kFrame);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTest, AStepThatStopsItsOwnActionIsTheLast) {
    node.run({act::call([this] { node.stopAllActions(); }), count});
    app.advance();
    // The removal comes first, so neither the count beside it nor the second round may run.
    node.run(act::repeat(2, act::parallel({act::removeSelf(), count})));
    app.advance();
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, WaitsUntilItsNodeIsOnStageAndStartsFromWhereItThenIs) {
    auto late = create<Node>();
    late->run(act::moveTo(1, {200, 0}));
    app.advance(5);
    // The move takes its start when the node enters the scene, not when run() was called: 100 +
    // 0.5 * (200 - 100) = 150.
    late->setX(100);
    const Node& added = app.scene().addChild(std::move(late));
    app.advance(0.5);
    EXPECT_NEAR(added.position().x, 150, 0.01);
}

TEST_F(ActionTest, ARepeatingTimerNeitherDriftsNorBurstsAfterAStall) {
    // 11 / 0.11 gives 100 calls. The stall of 5 s spans about 45 periods, yet at most two more
    // calls may follow.
    node.every(0.11, [this] { ++calls; });
    app.advance(11);
    EXPECT_EQ(calls, 100);
    engine().step(5);
    app.advance(0.05);
    EXPECT_LE(calls, 102);
}

} // namespace
} // namespace zq
