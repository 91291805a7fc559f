#pragma once

#include <string>
#include <string_view>

namespace zq::legacy {

/// The whole part in Chinese numerals; empty for 0, a negative number or one of more than 15 digits.
[[nodiscard]] std::string numberToString(double number);

/// Whether a text holds only digits and common ideographs and fits the limit, an ideograph counting as two.
[[nodiscard]] bool CheckChinese(std::string_view text, int limit);

} // namespace zq::legacy
