/*
 * Draws a panel with a second skin on top while checked, and flips that state when a touch ends.
 */
#include "engine/ui/CheckBox.h"

namespace zq {

CheckBox::CheckBox(Skin skin, Skin checkedSkin) : Panel(std::move(skin)), checkedSkin_(std::move(checkedSkin)) {
    setTouchEnabled(true);
}

void CheckBox::draw(const Canvas& canvas) const {
    Panel::draw(canvas);
    if (checked_)
        checkedSkin_.draw(canvas, bounds());
}

void CheckBox::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) {
        // The state changes before the callback, so checked() agrees with the value passed.
        setChecked(!checked_);
        changed_(checked_);
    }
    Panel::touched(touch);
}

} // namespace zq
