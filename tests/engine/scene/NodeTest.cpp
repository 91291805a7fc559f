/*
 * Checks the scene tree: coordinates, lookup, cloning, the life of nodes and scenes, layout and
 * redraws. The tests build small trees in the driver's scene, let time pass and look at the
 * result. For the order of scene changes, Recorded overrides the enter, exit and cleanup hooks and
 * writes each call to a journal that the test compares as a whole.
 */
#include "driver/Driver.h"
#include "engine/core/Events.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes down what happens to it.
template <class Base>
class Recorded : public Base {
public:
    // The base is a template parameter, so its members are found only through this->.
    Recorded(std::string_view name, Journal& journal) : journal_(journal) { this->setName(name); }

private:
    void onEnter() override { journal_.push_back(this->name() + " enters"); }
    void onExit() override { journal_.push_back(this->name() + " exits"); }
    void onCleanup() override { journal_.push_back(this->name() + " ends"); }

    Journal& journal_;
};

struct NodeTest : testing::Test {
    // Declared before the driver so that it is destroyed after it: scenes that end along with the
    // driver can still write to it.
    Journal journal;
    Driver app;
};

TEST_F(NodeTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
    // The centre (50, 20) lies at (300, 200). The point (50, 40) is 20 above it, which scale 2
    // makes 40 and the clockwise quarter turn points to the right: (340, 200). The turn also swaps
    // the sides of the box, so the width is 40 * 2 = 80 and the height 100 * 2 = 200.
    auto& parent = app.scene().add<Panel>(Skin(), Size{100, 40});
    parent.setPosition({300, 200});
    parent.setScale(2);
    parent.setRotation(90);

    // The middle of the top edge now points to the right.
    EXPECT_LT((parent.toWorld({50, 40}) - Vec2{340, 200}).length(), 0.01);
    EXPECT_LT((parent.toLocal({300, 100}) - Vec2{100, 20}).length(), 0.01);
    EXPECT_NEAR(parent.worldBox().width, 80, 0.01);
    EXPECT_NEAR(parent.worldBox().height, 200, 0.01);
}

TEST_F(NodeTest, LookupPrefersDirectChildrenAndFollowsPaths) {
    const auto addNamed = [](Node& parent, std::string_view name) -> Node& {
        Node& node = parent.add<Node>();
        node.setName(name);
        return node;
    };
    Node root;
    Node& deep = addNamed(addNamed(addNamed(root, "row"), "cell"), "title");
    Node& direct = addNamed(root, "title");

    EXPECT_EQ(root.find("title"), &direct);
    // The path leaves out "cell", so a step of a path may skip levels. The order still counts:
    // nothing called "row" lies below "title".
    EXPECT_EQ(root.find("row/title"), &deep);
    EXPECT_EQ(root.find("title/row"), nullptr);
    EXPECT_THROW(std::ignore = root.get<Label>("title"), std::runtime_error);
}

TEST_F(NodeTest, ACloneHasTheLookButNotTheCallbacks) {
    int clicks = 0;
    auto& model = app.scene().add<Button>(Skin(), Size{200, 60});
    model.setText("Play");
    model.setPosition({200, 200});
    model.onClick([&] { ++clicks; });
    auto& twin = dynamic_cast<Button&>(app.scene().addChild(model.clone()));
    // The two are moved apart so that the tap can hit the twin alone.
    twin.setPosition({600, 200});
    EXPECT_EQ(twin.text(), "Play");

    twin.setText("Stop");
    app.tap(twin);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(model.text(), "Play");
}

TEST_F(NodeTest, AllThatANodeStartedEndsWhenItRemovesItsParent) {
    constexpr EventKey kPing{"ping"};
    Node& parent = app.scene().add<Node>();
    // One is taken off for the parent just added, so the count at the end shows that both parent
    // and node are gone.
    const int others = Node::liveCount() - 1;
    Node& node = parent.add<Node>();
    const Weak handle(node);
    int calls = 0;
    // The callback removes its own node by way of the parent. The node has to stay usable until
    // the callback returns, but a timer started on it in that state must never fire.
    node.after(0.1, [&] {
        parent.removeFromParent();
        node.setName("still in memory");
        node.after(0, [&] { ++calls; });
    });
    // This one is due at the same moment as the timer above and must be dropped, because the node
    // is gone by then.
    node.after(0.1, [&] { ++calls; });
    node.run({act::delay(0.2), act::call([&] { ++calls; })});
    node.hold(events().listen(kPing, [&] { ++calls; }));
    auto guarded = node.guard([&] { ++calls; });

    app.advance(0.5);
    events().dispatch(kPing);
    guarded();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Node::liveCount(), others);
    EXPECT_EQ(scheduler().taskCount(), 0u);
}

TEST_F(NodeTest, ACoveredSceneWaitsAndEntersAgain) {
    int ticks = 0;
    // The timer has run 0.5 s into its second period when the scene is covered. The 10 s below do
    // not count, so 0.6 s after the return it fires for the second time.
    director().runScene(create<Recorded<Scene>>("lobby", journal)).every(1, [&] { ++ticks; });
    app.advance(1.5);
    director().pushScene(create<Recorded<Scene>>("table", journal));
    app.advance(10);
    EXPECT_EQ(ticks, 1);

    director().popScene();
    // A second pop before any frame has run must not take the lobby as well, so the journal has no
    // "lobby ends".
    director().popScene();
    app.advance(0.6);
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(journal, ElementsAre("lobby enters", "lobby exits", "table enters", "table exits", "table ends",
                                     "lobby enters"));
}

TEST_F(NodeTest, ASceneReplacedWithinItsFirstFrameNeverEnters) {
    director().runScene(create<Recorded<Scene>>("first", journal));
    director().runScene(create<Recorded<Scene>>("second", journal));
    app.advance();
    EXPECT_THAT(journal, ElementsAre("first ends", "second enters"));
}

TEST_F(NodeTest, RelativePlacesFollowATallerWindow) {
    auto& bar = app.scene().add<Panel>();
    // Ratios are shares of the scene's size and offsets are added to them. At 2048 x 1536 the
    // scene measures 1280 x 960, so the bar is 1280 - 80 = 1200 wide with its centre at (640,
    // 940), which puts its corner at (40, 920).
    bar.setRelativeSize({.ratio = {1, 0}, .offset = {-80, 40}});
    bar.setRelativePosition({.ratio = {0.5f, 1}, .offset = {0, -20}});
    director().setFrameSize({2048, 1536});
    EXPECT_EQ(bar.worldBox(), (Rect{40, 920, 1200, 40}));
    director().setFrameSize({2340, 1080});
    EXPECT_EQ(bar.worldBox(), (Rect{40, 680, 1200, 40}));
}

TEST_F(NodeTest, OnlyAChangeThatCanBeSeenAsksForARedraw) {
    auto& shown = app.scene().add<Label>("a");
    auto& hidden = app.scene().add<Label>("b");
    hidden.setVisible(false);
    // Drawing settles the redraw that building the scene asked for. After it, neither setting the
    // same text nor moving a hidden label may ask for another.
    engine().draw();

    shown.setText("a");
    hidden.run(act::moveBy(1, {10, 0}));
    app.advance(0.5);
    EXPECT_FALSE(director().needsRedraw());
    shown.setVisible(false);
    EXPECT_TRUE(director().needsRedraw());
}

} // namespace
} // namespace zq
