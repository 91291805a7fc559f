#pragma once

#include <string>

namespace zq {

/// The store's key for whether the local player has signed in today: an integer, 0 when they have not.
[[nodiscard]] std::string todaySignStatusKey();

} // namespace zq
