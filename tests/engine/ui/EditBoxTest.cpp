/*
 * Checks text entry: which characters a field keeps, where the caret goes, which events it sends
 * and how the focus moves. The tests tap a field to begin editing, then send keys and typed text
 * through the input system and compare the field's text or the events heard.
 */
#include "engine/ui/EditBox.h"

#include "driver/Driver.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

struct EditBoxTest : testing::Test {
    EditBox& addField(float y) {
        auto& added = app.scene().add<EditBox>();
        added.setSize({400, 60});
        added.setPosition({640, y});
        return added;
    }

    Driver app;
    // Built by addField(), which needs the driver, so it must stay declared after it.
    EditBox& field = addField(500);
};

TEST_F(EditBoxTest, EachModeTakesItsOwnCharactersUpToTheLimit) {
    // A limit of 0 means none, and limits count characters, not bytes: "₹中文" takes nine bytes but
    // fits a limit of 3. Line breaks, tabs and a byte that is not valid UTF-8 are dropped from a
    // single line, while several lines keep the break as a plain "\n".
    const struct {
        InputMode mode;
        int limit;
        std::string_view typed, kept;
    } cases[] = {
        {InputMode::Phone, 4, "+91 98765", "9198"},
        {InputMode::Decimal, 0, "₹1,200.50", "1200.50"},
        {InputMode::SingleLine, 3, "₹中文字", "₹中文"},
        {InputMode::SingleLine, 0,
         "a\nb\t\xFF"
         "c",
         "abc"},
        {InputMode::MultiLine, 0, "a\r\nb", "a\nb"},
    };
    app.tap(field);
    for (const auto& [mode, limit, typed, kept] : cases) {
        field.setInputMode(mode);
        field.setMaxLength(limit);
        // With everything selected, the typed text replaces what the case before left behind.
        app.press(Key::SelectAll);
        input().type(typed);
        EXPECT_EQ(field.text(), kept);
    }
}

TEST_F(EditBoxTest, TheCaretMovesByCharactersAndGoesWhereOneTaps) {
    field.setText("a₹中z");
    app.tap(field);
    // From the end, Left and Backspace remove 中, then Left and Delete remove ₹, which leaves "az".
    // Right and Delete at the end of the text do nothing.
    for (const Key key : {Key::Left, Key::Backspace, Key::Left, Key::Delete, Key::End, Key::Right, Key::Delete})
        app.press(key);
    input().type("!");
    EXPECT_EQ(field.text(), "az!");

    // A tap at the left edge puts the caret before the first character, so Backspace has nothing
    // to remove.
    app.tapAt(field.toWorld({2, 30}));
    app.press(Key::Backspace);
    input().type(">");
    EXPECT_EQ(field.text(), ">az!");
}

TEST_F(EditBoxTest, ReportsItsEventsInOrderAndOnlyRealChanges) {
    std::vector<EditEvent> heard;
    for (const EditEvent event : {EditEvent::Began, EditEvent::Changed, EditEvent::Ended, EditEvent::Return})
        field.onEdit(event, [&heard, event] { heard.push_back(event); });
    field.setInputMode(InputMode::Numeric);
    // Neither text set by code nor the "x" that the numeric mode refuses counts as a change, so
    // only the "2" is reported. Enter reports Return before Ended, and the "3" typed after it goes
    // nowhere.
    field.setText("1");
    app.tap(field);
    input().type("x");
    input().type("2");
    app.press(Key::Enter);
    input().type("3");
    EXPECT_EQ(field.text(), "12");
    EXPECT_THAT(heard, testing::ElementsAre(EditEvent::Began, EditEvent::Changed, EditEvent::Return, EditEvent::Ended));
}

TEST_F(EditBoxTest, TabSkipsHiddenFieldsAndTheFirstBackOnlyEndsEditing) {
    // The hidden field lies between the other two, so Tab must pass it over to reach the last.
    addField(400).setVisible(false);
    const EditBox& last = addField(300);
    int backs = 0;
    const Subscription listener = input().onKeyReleased([&](Key key) { backs += key == Key::Back; });
    app.tap(field);
    app.press(Key::Tab);
    EXPECT_TRUE(last.editing());

    // The first Back is used up by the field and does not reach the listener, only the second
    // does.
    app.press(Key::Back);
    EXPECT_FALSE(last.editing());
    EXPECT_EQ(backs, 0);
    app.press(Key::Back);
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace zq
