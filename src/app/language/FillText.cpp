/*
 * Fills the slots of a text in one pass from left to right; inserted values are not scanned again,
 * so a "%d" inside a value stays as it is.
 */
#include "app/language/FillText.h"

namespace zq {

std::string fillSlots(std::string_view pattern, std::string_view kinds, std::initializer_list<std::string> values) {
    std::string text;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        const bool isSlot = pattern.size() > 1 && pattern[0] == '%' && kinds.find(pattern[1]) != kinds.npos;
        // Slots beyond the last value stay visible: "%d%% of %s" with only 5 becomes "5% of %s".
        // Spare values are dropped.
        if (isSlot && value != values.end()) {
            text += *value++;
            pattern.remove_prefix(2);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

} // namespace zq
