#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// Rupees without trailing zeros: 150 gives "1.5", 1000 gives "10".
[[nodiscard]] std::string TransformGold(std::int64_t amount);

/// The whole rupees of an amount that a player typed: "12.5" gives 12. Nothing without a digit before the point.
[[nodiscard]] std::optional<std::int64_t> wholeRupees(std::string_view typed);

/// As `TransformGold`, but from a lakh up five digits and a unit: "2.3456La", "234.56Cr".
[[nodiscard]] std::string goldConvert(std::int64_t amount);

/// The same for a text of rupees as `TransformGold` writes it. Any other text comes back unchanged.
[[nodiscard]] std::string goldConvert(std::string_view rupees);

/// From `limit` up, the number in ten-thousands: 12345 gives "1.2万".
[[nodiscard]] std::string numToFatString(std::int64_t number = 0, std::int64_t limit = 10'000);

} // namespace zq
