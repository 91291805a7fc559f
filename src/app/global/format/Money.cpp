#include "app/global/format/Money.h"

#include "app/global/format/Strings.h"
#include "app/global/format/Validators.h"

#include <fmt/core.h>
#include <limits>

namespace zq {
namespace {

constexpr std::int64_t kLakh = 100'000;
constexpr std::int64_t kCrore = 10'000'000;

/// `value` with its point moved `places` to the left, without trailing zeros.
std::string decimal(std::int64_t value, int places) {
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = fmt::format("{:0{}}", magnitude, places + 1);
    text.insert(text.size() - places, ".");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return value < 0 ? "-" + text : text;
}

std::string abbreviate(std::int64_t rupees) {
    std::int64_t step = 1;
    while (rupees / step >= 100'000)
        step *= 10;
    const std::int64_t fiveDigits = rupees - rupees % step;
    return rupees < kCrore ? decimal(fiveDigits, 5) + "La" : decimal(fiveDigits, 7) + "Cr";
}

} // namespace

std::string TransformGold(std::int64_t amount) {
    return decimal(amount, 2);
}

std::optional<std::int64_t> wholeRupees(std::string_view typed) {
    const std::string digits = RejectUnNumChar(typed.substr(0, typed.find('.')));
    if (digits.empty())
        return std::nullopt;
    return parseInteger(digits).value_or(std::numeric_limits<std::int64_t>::max());
}

std::string goldConvert(std::int64_t amount) {
    return amount / 100 < kLakh ? TransformGold(amount) : abbreviate(amount / 100);
}

std::string goldConvert(std::string_view rupees) {
    const auto whole = parseInteger(rupees.substr(0, rupees.find('.')));
    return whole && *whole >= kLakh ? abbreviate(*whole) : std::string(rupees);
}

std::string numToFatString(std::int64_t number, std::int64_t limit) {
    return number < limit ? std::to_string(number) : decimal(number / 1000, 1) + "万";
}

} // namespace zq
