#pragma once

#include <functional>

namespace zq {

/// The SDL calls that one frame made on the screen, ready to be replayed for as long as their textures live.
struct DrawCalls {
    /// The same calls, and nothing else.
    std::function<void()> bare;
    /// The same picture, each sprite as a plain upright copy of a picture at its final size. Making those pictures is
    /// left out of the time.
    std::function<void()> cheapest;
};

/// Runs `draw` and keeps the calls that it made on the screen; those on an off-screen target are left out.
[[nodiscard]] DrawCalls recordDrawCalls(const std::function<void()>& draw);

} // namespace zq
