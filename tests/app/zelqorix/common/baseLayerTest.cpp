/*
 * Shows a small widget built on baseLayer and checks that it hooks a button by name, answers false
 * for an unknown name, hears the back key once registered, and drops its layout on leaving the
 * scene.
 */
#include "app/zelqorix/common/baseLayer.h"

#include "driver/AppDriver.h"
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

struct Widget : baseLayer {
    Widget() : baseLayer("kw_game/tp/csd/TpPkNode.csb") {}
    void onBackEvent() override { ++backs; }
    int backs = 0;
};

TEST(baseLayer, HooksANamedButtonAndTheBackKeyOnRequest) {
    AppDriver app;
    auto& widget = app.show<Widget>();
    std::string tapped;
    const auto note = [&](Node& node) { tapped = node.name(); };
    EXPECT_FALSE(widget.addButtonTouchedEventByBtnName("noSuchButton", note));
    EXPECT_TRUE(widget.addButtonTouchedEventByBtnName("btnAgree", note));
    app.tap("btnAgree");
    EXPECT_EQ(tapped, "btnAgree");
    EXPECT_TRUE(audio().isPlaying("sound/audio_button_click.mp3"));

    // Comes before the registration and so must not count; of the three presses, the last alone
    // raises backs.
    app.press(Key::Back);
    widget.registerScriptHandlerEvents();
    app.press(Key::Enter);
    app.press(Key::Back);
    EXPECT_EQ(widget.backs, 1);
}

TEST(baseLayer, GivesUpItsLayoutWhenItLeavesTheScene) {
    AppDriver app;
    auto& widget = app.show<Widget>();
    app.scene().addChild(widget.detach());
    app.advance();
    EXPECT_FALSE(widget.getResourceNode());
    EXPECT_TRUE(app.texts().empty());
}

} // namespace
} // namespace zq
