/*
 * Plays the timelines of a small layout in a scene and checks poses, the order of events, and what
 * damaged or missing files do.
 */
#include "engine/layout/Layout.h"

#include "driver/Driver.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

constexpr auto kLayout = R"({
  "children": [{"type": "panel", "name": "star", "pos": [100, "100%-20"], "size": [10, 10]}],
  "timelines": {
    "slide": {"duration": 1, "tracks": {"star": {"x": [[0, 0], [1, 60]]}}, "events": [[0.5, "half"], [1, "end"]]},
    "fade": {"duration": 0.5, "tracks": {"star": {"opacity": [[0, 255], [0.5, 0]]}}}
  }
})";

struct LayoutTest : testing::Test {
    static std::string fileWith(std::string_view content) {
        files().write("test.csb", content);
        return files().absolute("test.csb");
    }

    LayoutTest() {
        layout.onEvent([this](std::string_view name) { heard.emplace_back(name); });
    }

    Driver app;
    Layout& layout = app.scene().add<Layout>(fileWith(kLayout));
    Node& star = layout.get("star");
    std::vector<std::string> heard;
};

TEST_F(LayoutTest, AQueuedClipFollowsTheRoundOfALoopFromTheRestPose) {
    layout.play("slide", Play::Loop);
    app.advance(1.25);
    // The second round is 0.25 s in: 60 × 0.25 = 15, added to the rest position of 100.
    EXPECT_NEAR(star.position().x, 115, 0.01);
    layout.queue("fade");
    // The loop first finishes its round in 0.75 s, firing both events again, which leaves 0.25 s
    // for the fade. That is half of it, so 255 falls to 127.5, and x is back at rest.
    app.advance(1);
    EXPECT_THAT(heard, ElementsAre("half", "end", "half", "end"));
    EXPECT_EQ(star.position(), (Vec2{100, 700}));
    EXPECT_NEAR(star.opacity(), 128, 1);
    app.advance(1);
    EXPECT_EQ(layout.playing(), "");
}

TEST_F(LayoutTest, AnEventMayRemoveWhatIsPlaying) {
    layout.onEvent([this](std::string_view name) {
        heard.emplace_back(name);
        layout.removeFromParent();
    });
    layout.play("slide");
    // One step passes both events, at 0.5 and 1 s; after the removal the second must not fire.
    engine().step(2);
    EXPECT_THAT(heard, ElementsAre("half"));
}

TEST_F(LayoutTest, ADamagedLayoutThrowsAndAMissingAnimationIsOnlyReported) {
    EXPECT_ANY_THROW(Layout(fileWith(R"({"children": [)")));
    EXPECT_ANY_THROW(Layout(fileWith(R"({"children": [{"type": "marquee"}]})")));
    app.scene().add<Skeleton>("nowhere.json").play("idle");
    EXPECT_THAT(missingResources(), ElementsAre(R"(missing animation "nowhere.json")", R"(missing clip "idle")"));
}

} // namespace
} // namespace zq
