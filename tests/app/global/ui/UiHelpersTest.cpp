/*
 * Drives the small interface helpers with simulated taps, drags and typing. The fixture puts named
 * nodes at a known place, so two fixed points are enough to touch inside or outside them, and
 * count records how often a handler ran. The debug text tests read back what is on screen instead.
 */
#include "app/global/Config.h"
#include "app/global/ui/DebugText.h"
#include "app/global/ui/EditBoxes.h"
#include "app/global/ui/NodeHelpers.h"
#include "app/global/ui/WidgetExtras.h"
#include "app/language/Language.h"
#include "app/msg/Cmd.h"
#include "driver/AppDriver.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

// Nodes from place() reach from (100, 100) to (300, 150) or less in height, so this point is 50
// and 20 into them.
constexpr Vec2 kInside{150, 120};
constexpr Vec2 kOutside{600, 600};

struct UiHelpers : testing::Test {
    template <class T = Node>
    T& place(std::string_view name, float height = 50) {
        T& node = app.scene().add<T>();
        node.setName(name);
        node.setAnchor({});
        node.setPosition({100, 100});
        node.setSize({200, height});
        return node;
    }

    AppDriver app;
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(UiHelpers, AFormFieldIsFilteredBeforeItsOwnerHearsOfIt) {
    auto& name = place<EditBox>("name", 30);
    std::string atTheEnd;
    // The space and the accented letter are removed before onEnded runs, so the owner never reads
    // the raw text. The height also grows from 30 to 40.
    replaceEditBox(name, {.onEnded = [&] { atTheEnd = name.text(); }});
    app.type("name", "Raj Kumár");
    EXPECT_EQ(atTheEnd, "RajKumr");
    EXPECT_EQ(name.size().height, 40);
    EXPECT_EQ(name.maxLength(), 99'999);

    // This variant keeps spaces, accents and the height of 50. The limit counts characters, not
    // bytes: "Raj Kumá" is eight characters although á takes two bytes in UTF-8.
    const EditBox& chat = replaceEditBox2(place<EditBox>("chat"), {.maxLength = 8});
    app.type("chat", "Raj Kumár");
    EXPECT_EQ(chat.text(), "Raj Kumá");
    EXPECT_EQ(chat.size().height, 50);
}

TEST_F(UiHelpers, ATextareaMirrorsItsBoxAndShieldsTheScreenMeanwhile) {
    Node& button = place("button");
    button.setPosition(kOutside);
    button.onClick(count);
    const auto& display = place<Label>("display");
    getTextarea(app.get<Label>("display"), place<EditBox>("box"));
    app.tap("box");
    EXPECT_EQ(display.text(), "请输入具体地址");
    input().type("12 Park Road");
    EXPECT_EQ(display.text(), "12 Park Road");

    // While the box is being edited, the first tap elsewhere only ends the editing and does not
    // reach the button. The second tap does.
    app.tapAt(button.worldBox().center());
    EXPECT_EQ(calls, 0);
    app.tap(button);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiHelpers, ANumericFieldTakesBackAnythingElse) {
    EditBox& field = setInputNumeric(place<EditBox>("amount"));
    app.tap(field);
    // The x is undone and brings up the toast, while "1." has to be accepted on the way to "1.5".
    // Deleting down to nothing is allowed as well.
    for (const char* typed : {"1", ".", "x", "5"})
        input().type(typed);
    EXPECT_EQ(field.text(), "1.5");
    EXPECT_EQ(app.toast(), Language::INPUT_NUMBER);
    for (int left = 3; left > 0; --left)
        app.press(Key::Backspace);
    EXPECT_EQ(field.text(), "");
}

TEST_F(UiHelpers, AnOutsideTouchMustBeginAndUsuallyEndOutside) {
    // The tap outside counts in both modes, and the drag from outside to inside only with onBegan,
    // hence 1 or 2. Touches that begin inside never count, nor do touches while the menu is
    // hidden; this also keeps the menu of the first pass quiet in the second.
    for (const bool onBegan : {false, true}) {
        Node& menu = place("menu");
        calls = 0;
        registerOutsideCloseFunc(menu, count, {.onBegan = onBegan});
        app.tapAt(kInside);
        app.drag(kInside, kOutside);
        app.drag(kOutside, kInside);
        app.tapAt(kOutside);
        menu.setVisible(false);
        app.tapAt(kOutside);
        EXPECT_EQ(calls, onBegan ? 2 : 1);
    }
}

TEST_F(UiHelpers, ATouchAreaHearsItsOwnPointsUntilItIsCovered) {
    std::vector<Vec2> points;
    addTouchCallback(place("area"), [&](Vec2 point) { points.push_back(point); });
    app.tapAt(kInside);
    app.tapAt(kOutside);
    // The node opened on top swallows the third tap, so just the first one is heard, in the area's
    // own coordinates.
    SwallowTouches(app.open<Node>());
    app.tapAt(kInside);
    EXPECT_THAT(points, ElementsAre(Vec2{50, 20}));
}

TEST_F(UiHelpers, DebugTextShowsNewestFirstAndOnlyWhenSwitchedOn) {
    app.scene();
    // Text set while the switch is off is dropped, not kept for later.
    setDebugText("unseen");
    g_config->G_OPEN_DEBUG_TEXT = true;
    setDebugText("one");
    setDebugText("two");
    EXPECT_THAT(app.texts(), ElementsAre("two\none\n"));
}

TEST_F(UiHelpers, DebugLinesWrapRoundAndSkipTheHeartbeat) {
    app.scene();
    // These 22 lines use up the labels, so the next message wraps round to timelabel001 and leaves
    // the two after it blank as a gap before the older lines. The heartbeat takes no label;
    // otherwise the login message would stand one lower.
    for (int line = 1; line <= 22; ++line)
        showMsgOnPhone("old");
    showMsgAckOnPhone(Cmd::MSG_HEART_BEATING);
    showMsgAckOnPhone(Cmd::MSG_GAME_LOGIN_ACK);
    app.advance();
    EXPECT_EQ(app.text("timelabel001"), "[ msg_definitions.MSG_GAME_LOGIN_ACK ]");
    EXPECT_EQ(app.text("timelabel002") + app.text("timelabel003"), "");
    EXPECT_EQ(app.text("timelabel004"), "[ old ]");
}

} // namespace
} // namespace zq
