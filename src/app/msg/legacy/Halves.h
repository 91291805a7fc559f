#pragma once

#include <cstdint>

namespace zq {

/// The two unsigned 16-bit numbers that some messages pack into one int.
[[nodiscard]] constexpr int highHalf(int word) {
    return static_cast<int>(static_cast<std::uint32_t>(word) >> 16);
}
[[nodiscard]] constexpr int lowHalf(int word) {
    return word & 0xFFFF;
}

} // namespace zq
