#pragma once

// Private to the engine.
#include "engine/core/Geometry.h"
#include "engine/gfx/Sdl.h"

#include <cstdint>

namespace zq {

/// Pixels as 0xAARRGGBB words, `pitch` words from one row to the next.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

/// A sprite turned on the processor, smoothly: `part` of a picture drawn into `place`, mirrored first if `flipX`, then
/// turned clockwise by `degrees` about the centre of `place`, and tinted.
///
/// Each pixel is worked out from its own position alone, so the pixels of any area of the screen come out the same
/// whether that area is turned on its own or as part of a larger one.
struct Turning {
    const std::uint32_t* from = nullptr;
    /// In words.
    int fromPitch = 0;
    SDL_Rect part{};
    /// A picture without alpha, whose top bytes say nothing.
    bool opaque = false;
    SDL_Rect place{};
    double degrees = 0;
    bool flipX = false;
    Color tint = kWhite;

    /// The pixels that the turned sprite may touch.
    [[nodiscard]] SDL_Rect reach() const;
    /// Writes the pixels of `area` of the screen to `to`, straight alpha; those that it does not touch are cleared.
    void paint(const SDL_Rect& area, PixelRows to) const;
};

} // namespace zq
