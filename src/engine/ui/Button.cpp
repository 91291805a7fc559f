/*
 * Draws a panel that reacts to touch, with an optional caption. Three flags drive it: enabled_
 * decides whether touches count, bright_ picks the look and the caption's colour, and pressed_
 * follows the finger. Touches pass through touched() to setPressed(), and draw() picks a skin or a
 * tint from bright_ and pressed_.
 */
#include "engine/ui/Button.h"

#include "engine/gfx/Canvas.h"

namespace zq {
namespace {

// The caption is looked up among the children by this name, so the button keeps no pointer to it.
constexpr std::string_view kTitleName = "$title";
constexpr float kTitleMargin = 12;
constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{210, 210, 210};
constexpr Color kDisabledTint{140, 140, 140};

} // namespace

Button::Button(Skin skin, std::optional<Size> size) : Panel(std::move(skin), size) {
    setTouchEnabled(true);
}

void Button::setDisabledSkin(Skin skin) {
    disabledSkin_ = std::move(skin);
    invalidate();
}

void Button::setImage(std::string_view image) {
    setSkin(Skin::image(image));
    // With no pressed skin, draw() falls back to the new picture under kPressedTint.
    pressedSkin_ = {};
}

Label& Button::title() {
    if (auto* existing = child<Label>(kTitleName))
        return *existing;
    auto& label = add<Label>("", TextStyle{.font = kBoldFont, .fontSize = 24, .overflow = Overflow::Shrink});
    label.setName(kTitleName);
    label.setRelativePosition({.ratio = {0.5f, 0.5f}});
    // The margin counts on both sides: a button 200 wide leaves the caption 176.
    label.setRelativeSize({.ratio = {1, 1}, .offset = {-2 * kTitleMargin, 0}});
    colorTitle();
    return label;
}

std::string Button::text() const {
    const auto* label = child<Label>(kTitleName);
    return label ? label->text() : std::string();
}

void Button::setTextColors(Color normal, Color disabled) {
    textColor_ = normal;
    disabledTextColor_ = disabled;
    colorTitle();
}

void Button::colorTitle() {
    // Without a caption the colours just wait in their fields; title() applies them when it
    // creates the label.
    if (auto* label = child<Label>(kTitleName))
        label->setTextColor(bright_ ? textColor_ : disabledTextColor_);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Button::setBright(bool bright) {
    change(bright_, bright);
    colorTitle();
}

void Button::setPressed(bool pressed) {
    change(pressed_, pressed);
    setPressScale(pressed && zooms_ ? kPressedScale : 1);
}

void Button::draw(const Canvas& canvas) const {
    if (bright_ && !pressed_)
        return Panel::draw(canvas);
    // An empty skin tests false and leads to the tint. bright_ is asked first, so a dimmed button
    // keeps its disabled look even while pressed.
    if (const Skin& special = bright_ ? pressedSkin_ : disabledSkin_)
        special.draw(canvas, bounds());
    else
        Panel::draw(canvas.tinted(bright_ ? kPressedTint : kDisabledTint));
}

void Button::touched(const Touch& touch) {
    const bool held = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    // A finger that slides off releases the button and one that slides back presses it again;
    // phases other than Began and Moved release it.
    setPressed(enabled_ && held && hit(touch.position));
    if (enabled_)
        Panel::touched(touch);
}

} // namespace zq
