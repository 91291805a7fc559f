/*
 * Prepares the edit boxes of a layout for use in forms. The two replace functions enlarge and
 * configure a box, while getTextarea hides the box and lets a label show its text, refreshed from
 * the box's edit events. Several handlers are put on the same event, so the code counts on onEdit
 * adding to the handlers already there.
 */
#include "app/global/ui/EditBoxes.h"

#include "app/global/GameConstant.h"
#include "app/global/format/Validators.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr float kMinHeight = 40;
constexpr int kBoxLength = 99'999;
constexpr int kTextareaLength = 200;
constexpr int kShieldZOrder = 99'999;
constexpr Color kHintColor{119, 101, 61};

void configure(EditBox& box, EditBoxOptions options, int lengthWhenUnlimited) {
    // A given length wins, then the layout's own, and a layout length of 0 counts as unlimited.
    // With no option, a box limited to 12 keeps 12 and a box with 0 gets lengthWhenUnlimited.
    box.setMaxLength(options.maxLength.value_or(box.maxLength() == 0 ? lengthWhenUnlimited : box.maxLength()));
    box.setInputMode(options.mode.value_or(box.inputMode()));
    box.setPassword(options.password.value_or(box.password()));
    if (options.onEnded)
        box.onEdit(EditEvent::Ended, std::move(options.onEnded));
}

/// While the box is edited, the tap that puts the keyboard away must not reach the screen below.
void shieldWhileEditing(EditBox& box) {
    // Both handlers share this one reference: the first fills it, the second reads it. It is weak
    // because a tap on the layer may already have removed the layer when editing ends.
    const auto shield = std::make_shared<Weak<Node>>();
    box.onEdit(EditEvent::Began, [shield] {
        Scene& scene = *director().runningScene();
        Node& layer = scene.addChild(create<Node>(), kShieldZOrder);
        layer.setSize(scene.size());
        layer.onClick([&layer] { layer.removeFromParent(); });
        *shield = layer;
    });
    // The layer goes by an action rather than on the spot, so that it can still catch the tap that
    // ended the editing.
    box.onEdit(EditEvent::Ended, [shield] {
        if (*shield)
            (*shield)->run(act::removeSelf());
    });
}

} // namespace

EditBox& replaceEditBox(EditBox& box, EditBoxOptions options) {
    box.onEdit(EditEvent::Ended, [&box] { box.setText(RejectChinese(box.text())); });
    return replaceEditBox2(box, std::move(options));
}

EditBox& replaceEditBox2(EditBox& box, EditBoxOptions options) {
    // A low box grows by 10 and is not raised to the minimum: 28 becomes 38, while 40 and above
    // stay.
    if (const Size size = box.size(); size.height < kMinHeight)
        box.setSize({size.width, size.height + 10});
    configure(box, std::move(options), kBoxLength);
    return box;
}

Textarea::Textarea(Label& display, EditBox& box) : display_(display), box_(box) {}

std::string Textarea::getString() const {
    return box_ ? box_->text() : "";
}

// An empty text leaves the label blank; the hint comes back only with refresh. If the box is gone,
// the label is still updated.
void Textarea::setString(std::string_view text) const {
    if (box_)
        box_->setText(text);
    show(text, getTextColor());
}

// The fallback colour is the one getTextarea gives both nodes at the start.
Color Textarea::getTextColor() const {
    return box_ ? box_->style().color : g_gameConstant::TTF_TEXT_COLOR;
}

void Textarea::setTextColor(Color color) const {
    if (box_)
        box_->setTextColor(color);
    if (display_)
        display_->setTextColor(color);
}

void Textarea::setPlaceHolder(std::string_view hint) const {
    show(hint, kHintColor);
}

void Textarea::refresh() const {
    if (const auto text = getString(); text.empty())
        setPlaceHolder("请输入具体地址");
    else
        show(text, getTextColor());
}

void Textarea::show(std::string_view text, Color color) const {
    if (!display_)
        return;
    display_->setText(text);
    display_->setTextColor(color);
}

Textarea getTextarea(Label& display, EditBox& box, EditBoxOptions options, std::function<void()> onChanged) {
    const Textarea area(display, box);
    area.setTextColor(g_gameConstant::TTF_TEXT_COLOR);
    box.setSize({box.size().width + 20, box.size().height + 10});
    // The box is only made transparent, not hidden, so it still takes the tap and the keyboard
    // while the label does the drawing.
    box.setOpacity(0);
    // Each handler holds a copy of the area, whose weak references do not keep the nodes alive.
    // Nothing is refreshed until the first event, so the label keeps its layout text up to then.
    for (const auto event : {EditEvent::Began, EditEvent::Changed, EditEvent::Ended, EditEvent::Return})
        box.onEdit(event, [area] { area.refresh(); });
    if (onChanged)
        box.onEdit(EditEvent::Changed, std::move(onChanged));
    shieldWhileEditing(box);
    configure(box, std::move(options), kTextareaLength);
    return area;
}

} // namespace zq
