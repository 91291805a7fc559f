#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

/// The local time whose year, month, day, hour, minute and second are the first six numbers of the text; else 0.
[[nodiscard]] std::int64_t getTimeStampByString(std::string_view text);

/// 3661 gives "01:01:01".
[[nodiscard]] std::string getTimesecToHour(std::int64_t seconds);
/// The same for what is left after whole days.
[[nodiscard]] std::string getTimesecToDay(std::int64_t seconds);

} // namespace zq
