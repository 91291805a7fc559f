/*
 * Checks the base view and the zooming popup in a running app: the order of life-cycle calls,
 * touches during a transition, bindings, the exact texts of resource errors, and layout after a
 * window change. Two small views, Diarist and Popup, write what happens to them into a vector
 * owned by the fixture, so the record can be read after the view is gone. The tests move time with
 * advance() and look at the state between two steps of an animation.
 */
#include "app/global/Screens.h"
#include "driver/AppDriver.h"
#include "packages/mvc/AppBase.h"
#include "packages/mvc/ZoomPopup.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

// The tests rely on its nodes: Image_1 below Panel_1, confirmBtn below Image_1, and a cancelBtn.
constexpr auto kLayout = "kw_tips/csd/ShowConfirmCancelBoxView.csb";

// Compares the whole text of the exception, so even the trailing space of "not exist " counts.
auto failsWith(const char* message) {
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message));
}

struct Views : testing::Test {
    // Declared before app so that it outlives it; views torn down with the app may still write
    // here.
    std::vector<std::string> story;
    AppDriver app{"{}", {.frameSize = {2048, 1536}}};
};

struct Diarist : ViewBase {
    explicit Diarist(std::vector<std::string>& pages) : story(pages) {}
    void onCreate() override { story.push_back("create"); }
    void onEnter() override { story.push_back("enter"); }
    void onEnterTransitionFinish() override { story.push_back("entered"); }
    void onExitTransitionStart() override { story.push_back("leaving"); }
    void onExit() override { story.push_back("exit"); }
    void onCleanup() override { story.push_back("cleanup"); }

    std::vector<std::string>& story;
};

TEST_F(Views, TheAppRunsAViewByNameAndTheViewHearsOfItsLife) {
    // The factory runs when the name is entered, and it captures the fixture to hand over the
    // vector.
    g_screens->add("diary", [this] { return create<Diarist>(story); });
    AppBase owner({.defaultSceneName = "diary"});
    owner.run();
    // An unknown name yields null and leaves the scene already requested in place, as the next
    // check shows.
    EXPECT_EQ(owner.enterScene("no.such.View"), nullptr);
    app.advance();
    EXPECT_EQ(app.scene().name(), "diary");
    EXPECT_EQ(app.find<Diarist>()->getApp(), &owner);

    ViewBase::switchWithScene("empty");
    app.advance();
    EXPECT_THAT(story, ElementsAre("create", "enter", "entered", "leaving", "exit", "cleanup"));
}

TEST_F(Views, ATransitionHoldsTouchesBackUntilItEnds) {
    ViewBase::showWithScene(create<ViewBase>(kLayout), {.seconds = 0.5});
    app.advance(0.4);
    // 0.4 s into a transition of 0.5 s the tap is refused; at 0.6 s it goes through.
    EXPECT_ANY_THROW(app.tap("confirmBtn"));
    app.advance(0.2);
    EXPECT_NO_THROW(app.tap("confirmBtn"));
}

TEST_F(Views, AClickIsTheEndOfATouchAndATouchIsEveryPhase) {
    auto& view = app.show<ViewBase>(kLayout);
    int clicks = 0;
    std::vector<TouchPhase> phases;
    // A binding finds its node by a path or by a bare name.
    view.createResoueceBinding({{.node = "Panel_1/Image_1/confirmBtn", .click = [&] { ++clicks; }},
                                {.node = "cancelBtn", .touch = [&](const Touch& t) { phases.push_back(t.phase); }}});
    app.tap("confirmBtn");
    // The touch starts on the button and ends in the corner, so it is no click and the count stays
    // at 1.
    app.drag(app.get("confirmBtn"), {0, 0});
    app.tap("cancelBtn");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(Views, FaultsOfTheResourcesAreNamed) {
    auto& view = app.show<ViewBase>(kLayout);
    EXPECT_EQ(&view.getChildByPath("Panel_1/Image_1"), view.find("Image_1"));
    // The message stops at the first node that is missing, closeBtn, and does not mention the x
    // below it.
    EXPECT_THAT([&] { (void)view.getChildByPath("Panel_1/closeBtn/x"); },
                failsWith("error: node Panel_1/closeBtn not exist "));
    EXPECT_THAT([&] { (void)view.getChildByPath("Panel_1"); },
                failsWith("getChildByPath - path at least need / like a/b"));
    EXPECT_THAT([&] { view.createResoueceNode("gone.csb"); },
                failsWith(R"(ViewBase:createResoueceNode() - load resouce node from file "gone.csb" failed)"));
    EXPECT_THAT([&] { view.createResoueceBinding({}); },
                failsWith("ViewBase:createResoueceBinding() - not load resource node"));
}

TEST_F(Views, TheLayoutAndTheMaskFollowTheWindow) {
    auto& below = app.show<ViewBase>(kLayout);
    // The 2048 by 1536 frame is 1280 units wide, a scale of 1.6, and 1536 / 1.6 gives the height
    // of 960.
    EXPECT_EQ(below.getResourceNode()->size(), (Size{1280, 960}));
    below.fixPos();
    EXPECT_EQ(below.getResourceNode()->position(), (Vec2{0, 120}));

    auto& cover = app.open<ViewBase>();
    cover.showMask();
    director().setFrameSize({1280, 1280});
    // At 1280 by 1280 this point lies above the former height of 960. Finding the mask there, and
    // nothing else, shows that it grew with the window and blocks what is below.
    EXPECT_THAT(input().targetsAt({5, 1275}), ElementsAre(cover.children().at(0)));
    // A touch that only begins must leave the popup and its mask in place; the end of the touch
    // closes it.
    cover.closeWithScaleAnimation(TouchPhase::Began);
    EXPECT_ANY_THROW(app.tap("confirmBtn"));
    cover.closeWithScaleAnimation(TouchPhase::Ended);
    EXPECT_NO_THROW(app.tap("confirmBtn"));
}

struct Popup : ZoomPopup {
    explicit Popup(std::vector<std::string>& pages) : ZoomPopup(kLayout), story(pages) {}
    void onCreate() override {
        showZoom(get("Image_1"));
        get("confirmBtn").onClick([this] {
            story.push_back("confirmed");
            close();
        });
    }
    void onClosed() override { story.push_back("closed"); }

    std::vector<std::string>& story;
};

TEST_F(Views, AClosingPopupActsNoMoreAndGoesOnce) {
    // Watches the popup without keeping it alive, so it turns false once the popup is destroyed.
    const Weak popup(app.show<Popup>(story));
    app.tap("confirmBtn");
    // Taps by position while the popup is already shrinking; a second "confirmed" in the story
    // would show that it still reacted.
    app.tapAt(app.get("confirmBtn").worldBox().center());
    app.advance(0.1);
    // Closing again in mid-animation must neither restart it nor report "closed" twice.
    popup->close();
    EXPECT_LT(app.get("Image_1").scale().x, 0.6f);
    app.advance(0.1);
    EXPECT_FALSE(popup);
    EXPECT_THAT(story, ElementsAre("confirmed", "closed"));
}

} // namespace
} // namespace zq
