/*
 * Checks the number and text helpers for Chinese, the node helpers that act after a delay, and the
 * display of a vote to dismiss a table. The vote arrives as one packed word, and the Dismissal
 * fixture supplies the labelled nodes it is shown on.
 */
#include "app/legacy/ChineseText.h"
#include "app/legacy/NodeTools.h"
#include "driver/AppDriver.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace zq::legacy {
namespace {

TEST(ChineseText, NumbersAreSpelledByGroupsOfFour) {
    // Fractions are cut off, and zero, negative numbers and anything from 1e15 up give no text.
    // Zeros between digits are spoken once, as in 10001. The last case splits into 923, 4567, 8901
    // and 2345, where the top two groups together count the 亿.
    const std::pair<double, std::string_view> cases[] = {
        {0, ""},
        {-1, ""},
        {1e15, ""},
        {7.9, "七"},
        {10, "一十"},
        {101, "一百零一"},
        {1010, "一千零一十"},
        {10001, "一万零一"},
        {100000, "一十万"},
        {1e8, "一亿"},
        {100010000, "一亿零一万"},
        {1e12, "一万亿"},
        {923456789012345, "九百二十三万四千五百六十七亿八千九百零一万二千三百四十五"},
    };
    for (const auto& [number, words] : cases)
        EXPECT_EQ(numberToString(number), words) << number;
}

TEST(ChineseText, OnlyDigitsAndIdeographsPassWithinTheLimit) {
    // An ideograph counts as two towards the limit and a digit as one: "12中" is exactly 4, while
    // "123中" is 5 and fails.
    for (const auto text : {"", "2024", "12中", "\u4E00\u9FA5"})
        EXPECT_TRUE(CheckChinese(text, 4)) << text;
    // U+4DFF and U+9FA6 lie just outside the accepted range of U+4E00 to U+9FA5. The last three
    // are broken UTF-8: a sequence cut short, a lead byte followed by ASCII, and a byte that is
    // never valid.
    for (const auto text :
         {"20245", "123中", "a", "1 2", "é", "\u4DFF", "\u9FA6", "😀", "\xE4\xB8", "\xE5\x31\x31", "\xFF"})
        EXPECT_FALSE(CheckChinese(text, 4)) << text;
}

TEST(NodeTools, ADelayedWidgetTakesTouchesAgainAfterwards) {
    AppDriver app;
    auto& widget = app.open<Node>();
    widget.setTouchEnabled(true);
    // A delay of zero must not leave the widget disabled even for a moment.
    widgetTouchEnabledDelay(widget, 0);
    EXPECT_TRUE(widget.touchEnabled());
    widgetTouchEnabledDelay(widget, 1);
    app.advance(0.9);
    EXPECT_FALSE(widget.touchEnabled());
    app.advance(0.2);
    EXPECT_TRUE(widget.touchEnabled());
}

TEST(NodeTools, ANodeGoesWhenItsTimelineHasPlayedAtItsSpeed) {
    AppDriver app;
    const Weak animation = app.open<Skeleton>("spine/lobby/lingquyem.json");
    animation->play("animation");
    animation->setSpeed(2);
    const double seconds = animation->duration() / 2;
    bool goneAtCallback = false;
    // At double speed the timeline ends after half its duration. The node has to be gone before
    // the callback runs, so the callback must not use it.
    autoRemoveCsbAni(*animation, *animation, [&] { goneAtCallback = !animation; });
    app.advance(seconds - 0.1);
    EXPECT_TRUE(animation);
    app.advance(0.2);
    EXPECT_TRUE(goneAtCallback);
}

struct Dismissal : testing::Test {
    Node* badge() {
        Node& node = app.scene().add<Node>();
        node.add<Label>().setName("Text");
        return &node;
    }
    std::vector<std::string> shownFor(std::uint32_t word, int seats = 4) {
        // The low four bits of the word give the kind; above them each seat has two bits for its
        // vote.
        analyzeDismissShow(word, summary, players, seats);
        return app.texts();
    }
    using Texts = std::vector<std::string>;

    AppDriver app;
    Node* summary = badge();
    std::map<int, Node*> players{{0, badge()}, {1, badge()}, {2, badge()}, {3, badge()}};
};

TEST_F(Dismissal, TheKindChoosesTheSummary) {
    // The kind is 2 here in spite of the votes above it. With no seats, word 2 shows the timeout
    // text instead.
    EXPECT_EQ(shownFor(0xFF2), Texts{"管理员解散"});
    EXPECT_EQ(shownFor(3), Texts{"客服解散"});
    EXPECT_EQ(shownFor(6), Texts{"超时解散"});
    EXPECT_EQ(shownFor(2, 0), Texts{"超时解散"});
    EXPECT_EQ(shownFor(4), Texts{});
}

TEST_F(Dismissal, TheFirstPositionHoldsTheHighestVote) {
    // Kind 5 shows votes. Read from the top, 01 is the applicant, 10 agrees, 11 refuses and 00 has
    // not chosen, for players 0 to 3 in turn.
    EXPECT_EQ(shownFor(0b01'10'11'00'0101), (Texts{"申请解散", "同意", "拒绝", "未选择"}));
    EXPECT_EQ(players[2]->get<Label>("Text").style().outlineColor, (Color{240, 19, 86}));

    // A badge without its label is hidden instead of causing a failure. With three seats the votes
    // start two bits lower, so player 0 still reads 01.
    players[1]->removeAllChildren();
    EXPECT_EQ(shownFor(0b01'10'11'0101, 3), (Texts{"申请解散", "拒绝", "拒绝"}));
    EXPECT_FALSE(players[1]->visible());
}

} // namespace
} // namespace zq::legacy
