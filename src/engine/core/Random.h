#pragma once

#include <cstdint>
#include <iterator>

namespace zq {

/// The game's source of chance (SplitMix64): one seed gives one sequence on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `low` to `high`, both included.
    [[nodiscard]] int between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// A number from `low` up to `high`.
    [[nodiscard]] float real(float low = 0, float high = 1) {
        return low + (high - low) * static_cast<float>(next() >> 40) / (1 << 24);
    }

    /// One element of a list that is not empty.
    template <class List>
    [[nodiscard]] const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

Random& chance();

} // namespace zq
