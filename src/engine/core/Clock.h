#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zq {

/// The time of day: the system's, or, in tests, a fixed start that moves with the frames.
class Clock {
public:
    explicit Clock(std::optional<double> virtualStart = std::nullopt) : virtualNow_(virtualStart) {}

    /// Seconds since the epoch, with their fraction.
    [[nodiscard]] double now() const;
    [[nodiscard]] std::int64_t seconds() const { return static_cast<std::int64_t>(now()); }
    [[nodiscard]] std::int64_t milliseconds() const { return static_cast<std::int64_t>(now() * 1000); }

    /// Moves a virtual clock; the system's moves by itself.
    void advance(double seconds);

private:
    std::optional<double> virtualNow_;
};

/// A moment as local time, in the notation of `strftime`.
[[nodiscard]] std::string formatLocalTime(const char* format, std::int64_t secondsSinceEpoch);

Clock& wallClock();

} // namespace zq
