/*
 * Fills in the tip's text, closes on either of its two buttons, and runs the callback on exit if
 * one was set.
 */
#include "app/lobby/help/CheckBoxTip.h"

#include "engine/ui/Label.h"

namespace zq {

CheckBoxTip::CheckBoxTip(std::string_view tip) : ViewBase(RESOURCE_FILENAME) {
    createResoueceBinding({
        {"Button_1_0", [this] { closeView(); }},
        {"Button_1", [this] { closeView(); }},
    });
    get<Label>("Text_1").setText(tip);
}

void CheckBoxTip::onExit() {
    if (onExitCallback)
        onExitCallback();
}

} // namespace zq
