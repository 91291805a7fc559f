#pragma once

// Private to the engine.
#include "engine/core/Geometry.h"
#include "engine/gfx/Sdl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace zq {

class Texture;

/// Pixels as 0xAARRGGBB words, `pitch` words from one row to the next.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

/// The pixels that a sprite of `part` pixels, drawn into `place` and turned clockwise by `degrees` about its centre,
/// may touch: its smooth edge fades out over half a pixel of the part beyond its turned corners.
[[nodiscard]] SDL_Rect turnedReach(const SDL_Rect& place, double degrees, int partWidth, int partHeight);

/// Puts `picture`, premultiplied pixels `pitch` words apart, over the pixels of `frame` at `at`, within `clip`, tinted
/// as SDL tints a sprite. The frame's pixels have no alpha; nor has the picture's when it is `opaque`.
void drawPremultiplied(const std::uint32_t* picture, int pitch, const SDL_Rect& at, const SDL_Rect& clip,
                       SDL_Surface* frame, bool opaque = false, Color tint = kWhite);

/// Puts `color`, straight, over the pixels of `frame` in `area`.
void fillOver(const SDL_Rect& area, Color color, SDL_Surface* frame);

/// Straight pixels premultiplied, `pitch` words apart, into `to`, `width` words apart; `to` may be `from`
/// when `pitch` is `width`.
void premultiply(const std::uint32_t* from, int pitch, int width, int height, std::uint32_t* to);

/// A sprite turned on the processor, smoothly: `part` of a picture drawn into `place`, mirrored first if `flipX`, then
/// turned clockwise by `degrees` about the centre of `place`, and tinted. The colours are filtered premultiplied, so
/// that what lies beyond the part's edge darkens nothing, and put over the frame as pixman does it, so that a turned
/// copy put there by pixman looks the same.
///
/// Each pixel is worked out from its own position alone, so the pixels of any area of the screen come out the same
/// whether that area is turned on its own or as part of a larger one.
struct Turning {
    /// Straight alpha, unless `premultiplied`.
    const std::uint32_t* from = nullptr;
    /// In words.
    int fromPitch = 0;
    SDL_Rect part{};
    /// A picture without alpha, whose top bytes say nothing.
    bool opaque = false;
    bool premultiplied = false;
    SDL_Rect place{};
    double degrees = 0;
    bool flipX = false;
    Color tint = kWhite;

    /// The pixels that the turned sprite may touch.
    [[nodiscard]] SDL_Rect reach() const { return turnedReach(place, degrees, part.w, part.h); }
    /// Writes the pixels of `area` of the screen to `to`, premultiplied; those that it does not touch are cleared.
    void paint(const SDL_Rect& area, PixelRows to) const;
    /// Draws the pixels of the turned sprite that lie within `clip` over those of `frame`, which have no alpha. Gives
    /// how many it worked out.
    long drawOver(const SDL_Rect& clip, SDL_Surface* frame) const;
};

/// Parts of pictures premultiplied for turning, so that a sprite turned at every frame, or into several areas of one,
/// is premultiplied once. A part goes with its picture, or after a frame that did not ask for it.
class PremultipliedParts {
public:
    /// `part` of `texture`, whose straight pixels are `pixels`, `pitch` words apart; its pixels are `part.w` words
    /// apart.
    [[nodiscard]] const std::uint32_t* find(const std::shared_ptr<Texture>& texture, const SDL_Rect& part,
                                            const std::uint32_t* pixels, int pitch);
    /// Ends a drawn frame.
    void endFrame();

    [[nodiscard]] std::size_t count() const { return parts_.size(); }

private:
    struct Part {
        std::weak_ptr<Texture> owner;
        std::vector<std::uint32_t> pixels;
        bool asked = true;
    };
    std::map<std::tuple<const Texture*, int, int, int, int>, Part> parts_;
};

} // namespace zq
