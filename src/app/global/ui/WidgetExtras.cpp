/*
 * Small additions to widgets, chiefly a numeric filter that remembers the last accepted text and
 * puts it back when a change is refused.
 */
#include "app/global/ui/WidgetExtras.h"

#include "app/global/format/Strings.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace zq {
namespace {

// Drops the common start, then asks whether the rest of the new text ends the old one. "1234" to
// "14" leaves "234" and "4", a deletion; "12" to "1a" leaves "2" and "a", which is not. An
// unchanged or empty text passes too.
bool isDeletion(std::string_view before, std::string_view after) {
    while (!after.empty() && before.starts_with(after.front())) {
        before.remove_prefix(1);
        after.remove_prefix(1);
    }
    return before.ends_with(after);
}

} // namespace

Node* seekNodeByName(Node* node, std::string_view name) {
    return node ? node->find(name) : nullptr;
}

EditBox& setInputNumeric(EditBox& field) {
    const auto accepted = std::make_shared<std::string>(field.text());
    // The text may have been set by code since the last edit, so the fallback is taken afresh.
    field.onEdit(EditEvent::Began, [&field, accepted] { *accepted = field.text(); });
    field.onEdit(EditEvent::Changed, [&field, accepted] {
        if (isDeletion(*accepted, field.text()) || parseNumber(field.text())) {
            *accepted = field.text();
            return;
        }
        field.setText(*accepted);
        ShowToastMsg(Language::INPUT_NUMBER);
    });
    return field;
}

// The offset is added to the present position, so repeated calls add up.
Button& setTitleOffset(Button& button, Vec2 offset) {
    button.title().setPosition(button.title().position() + offset);
    return button;
}

} // namespace zq
