#pragma once

#include <functional>

namespace zq {

/// Runs `draw` and gives a bare loop over the SDL calls that it made, valid for as long as their textures live.
[[nodiscard]] std::function<void()> recordDrawCalls(const std::function<void()>& draw);

} // namespace zq
