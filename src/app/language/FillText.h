#pragma once

#include <fmt/core.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zq {

/// Puts the values, in order and as they are, in place of the slots: "%" and one of the letters in `kinds`.
/// "%%" stands for "%"; everything else stays, so a pattern from the server is safe here.
[[nodiscard]] std::string fillSlots(std::string_view pattern, std::string_view kinds,
                                    std::initializer_list<std::string> values);

/// Fills the "%d" and "%s" slots of a text: `fillText(Language::TIPS_RUMMY_START, 5)`.
template <class... Values>
[[nodiscard]] std::string fillText(std::string_view pattern, const Values&... values) {
    return fillSlots(pattern, "ds", {fmt::format("{}", values)...});
}

} // namespace zq
