#pragma once

#include <cstdint>

namespace zq {

/// Money, in hundredths of a rupee.
using Amount = std::int64_t;

inline constexpr Amount kRupee = 100;

} // namespace zq
