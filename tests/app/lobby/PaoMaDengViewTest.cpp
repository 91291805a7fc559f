/*
 * Drives the scrolling text of PaoMaDengView frame by frame and checks which texts cross the
 * panel, how often, and when movement ends. Texts come from g_gameGlobal or arrive as a ScrollMsg,
 * and the parent type set on the view decides whether the latest text repeats or each message
 * plays its own number of loops.
 */
#include "app/lobby/PaoMaDengView.h"

#include "LobbyFixture.h"

namespace zq {
namespace {

struct Marquee : LobbyFixture {
    /// The text of each crossing that begins within some frames.
    std::vector<std::string> crossings(int frames) {
        std::vector<std::string> texts;
        while (frames-- > 0) {
            app.advance();
            // The label moves one unit per frame, so this exact position, one step in from the
            // right edge, is met once in a crossing.
            if (label.position().x == view.get("panel").size().width - 1)
                texts.push_back(label.text());
        }
        return texts;
    }

    RecordingConnection link;
    PaoMaDengView& view = app.show<PaoMaDengView>();
    Label& label = view.get<Label>("paomadengLabel");
};

TEST_F(Marquee, TheLobbyRepeatsTheLatestTextAndStopsWithoutOne) {
    g_gameGlobal->setPaoMaDengMsg("old");
    app.settle();
    receive(ScrollMsg{.msg = "new", .loopNum = 1});
    EXPECT_THAT(crossings(1500), testing::ElementsAre("new", "new", "new"));

    g_gameGlobal->setPaoMaDengMsg("");
    const Vec2 stoppedAt = label.position();
    app.settle();
    EXPECT_EQ(label.position(), stoppedAt);
}

TEST_F(Marquee, ATablePlaysEachMessageAsOftenAsItAsks) {
    view.setParentType(PaoMaDengView::ParentType::gameScene);
    receive(ScrollMsg{.msg = "dropped", .loopNum = 9});
    app.settle();
    // The flag discards the nine loops of "dropped". Of the rest, a loop count of 0 and an empty
    // text add no crossing.
    receive(ScrollMsg{.msg = "twice", .loopNum = 2, .removeAllPreviousMsg = 1});
    receive(ScrollMsg{.msg = "never", .loopNum = 0});
    receive(ScrollMsg{.msg = "", .loopNum = 1});
    receive(ScrollMsg{.msg = "once", .loopNum = 1});
    EXPECT_THAT(crossings(3000), testing::ElementsAre("twice", "twice", "once"));
    EXPECT_EQ(label.text(), "");
}

TEST_F(Marquee, AMessageWithTheTextAlreadyShownGoesOnFromWhereItIs) {
    view.setParentType(PaoMaDengView::ParentType::gameScene);
    receive(ScrollMsg{.msg = "same", .loopNum = 1});
    for (int frame = 0; frame < 50; ++frame)
        app.advance();
    const float x = label.position().x;
    // Restarting the text would put the label back at the right edge, while going on moves it by
    // just one more unit.
    receive(ScrollMsg{.msg = "same", .loopNum = 1, .removeAllPreviousMsg = 1});
    app.advance();
    EXPECT_EQ(label.position().x, x - 1);
}

} // namespace
} // namespace zq
