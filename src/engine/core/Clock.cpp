/*
 * Tells the time from the system or from a stored value that only `advance` moves, and formats
 * moments as local time.
 */
#include "engine/core/Clock.h"

#include <array>
#include <chrono>
#include <ctime>

namespace zq {

double Clock::now() const {
    if (virtualNow_)
        return *virtualNow_;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::advance(double seconds) {
    if (virtualNow_)
        *virtualNow_ += seconds;
}

std::string formatLocalTime(const char* format, std::int64_t secondsSinceEpoch) {
    const std::time_t time = secondsSinceEpoch;
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    // Text that does not fit in 128 bytes with its terminator comes back empty.
    std::array<char, 128> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

} // namespace zq
