#include "engine/gfx/Turning.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <pixman.h>
#include <vector>

namespace zq {
namespace {

struct ImageFree {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using ImagePtr = std::unique_ptr<pixman_image_t, ImageFree>;

ImagePtr imageOf(pixman_format_code_t format, int width, int height, std::uint32_t* pixels, int pitch) {
    return ImagePtr(
        pixman_image_create_bits_no_clear(format, width, height, pixels, pitch * static_cast<int>(kPixelBytes)));
}

/// The frame's pixels as pixman sees them: their top bytes say nothing.
ImagePtr frameImage(SDL_Surface* frame) {
    return imageOf(PIXMAN_x8r8g8b8, frame->w, frame->h, static_cast<std::uint32_t*>(frame->pixels),
                   frame->pitch / static_cast<int>(kPixelBytes));
}

SDL_Rect within(SDL_Rect area, const SDL_Rect& bounds) {
    SDL_Rect both{};
    return SDL_IntersectRect(&area, &bounds, &both) ? both : SDL_Rect{};
}

/// A solid mask; `colourToo` multiplies each colour by its own channel, which premultiplied is a tint.
ImagePtr maskOf(Color tint, bool colourToo) {
    const auto wide = [](int channel) { return static_cast<std::uint16_t>(channel * 257); };
    const auto faded = [&](std::uint8_t channel) { return wide((channel * tint.a + 127) / 255); };
    const pixman_color_t colour = colourToo ? pixman_color_t{faded(tint.r), faded(tint.g), faded(tint.b), wide(tint.a)}
                                            : pixman_color_t{0, 0, 0, wide(tint.a)};
    ImagePtr mask(pixman_image_create_solid_fill(&colour));
    pixman_image_set_component_alpha(mask.get(), colourToo ? 1 : 0);
    return mask;
}

} // namespace

SDL_Rect turnedReach(const SDL_Rect& place, double degrees, int partWidth, int partHeight) {
    const double turn = degrees * std::numbers::pi / 180;
    const double cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
    // Half a pixel of the part beyond each edge, and a pixel more for the pixels that the turned edge crosses.
    const double fadeX = partWidth > 0 ? 0.5 * place.w / partWidth : 0;
    const double fadeY = partHeight > 0 ? 0.5 * place.h / partHeight : 0;
    const double width = place.w + 2 * fadeX, height = place.h + 2 * fadeY;
    const double halfWidth = (width * cos + height * sin) / 2 + 1;
    const double halfHeight = (width * sin + height * cos) / 2 + 1;
    const double x = place.x + place.w / 2.0, y = place.y + place.h / 2.0;
    const int left = static_cast<int>(std::floor(x - halfWidth)), top = static_cast<int>(std::floor(y - halfHeight));
    return {left, top, static_cast<int>(std::ceil(x + halfWidth)) - left,
            static_cast<int>(std::ceil(y + halfHeight)) - top};
}

void drawPremultiplied(const std::uint32_t* picture, int pitch, const SDL_Rect& at, const SDL_Rect& clip,
                       SDL_Surface* frame) {
    const SDL_Rect area = within(within(at, clip), {0, 0, frame->w, frame->h});
    if (SDL_RectEmpty(&area))
        return;
    const ImagePtr from = imageOf(PIXMAN_a8r8g8b8, at.w, at.h, const_cast<std::uint32_t*>(picture), pitch);
    const ImagePtr to = frameImage(frame);
    pixman_image_composite32(PIXMAN_OP_OVER, from.get(), nullptr, to.get(), area.x - at.x, area.y - at.y, 0, 0, area.x,
                             area.y, area.w, area.h);
}

/// Composites the turned sprite into `to`, whose pixel (0, 0) is `origin` of the screen, over `area` of the screen.
static void turnInto(const Turning& turning, pixman_op_t op, const ImagePtr& mask, const ImagePtr& to, SDL_Point origin,
                     const SDL_Rect& area) {
    const SDL_Rect& part = turning.part;
    const std::uint32_t* const first = turning.from + static_cast<std::ptrdiff_t>(part.y) * turning.fromPitch + part.x;
    // Filtered premultiplied; a picture without alpha is so already.
    thread_local std::vector<std::uint32_t> premultiplied;
    ImagePtr from;
    if (turning.opaque) {
        from = imageOf(PIXMAN_x8r8g8b8, part.w, part.h, const_cast<std::uint32_t*>(first), turning.fromPitch);
    } else {
        premultiplied.resize(static_cast<std::size_t>(part.w) * part.h);
        for (int y = 0; y < part.h; ++y) {
            const std::uint32_t* row = first + static_cast<std::ptrdiff_t>(y) * turning.fromPitch;
            std::uint32_t* out = premultiplied.data() + static_cast<std::ptrdiff_t>(y) * part.w;
            for (int x = 0; x < part.w; ++x) {
                const std::uint32_t pixel = row[x], alpha = pixel >> 24;
                const auto times = [alpha](std::uint32_t channel) {
                    const std::uint32_t product = channel * alpha + 128;
                    return (product + (product >> 8)) >> 8;
                };
                out[x] = alpha == 255 ? pixel
                                      : alpha << 24 | times(pixel >> 16 & 0xff) << 16 | times(pixel >> 8 & 0xff) << 8 |
                                            times(pixel & 0xff);
            }
        }
        from = imageOf(PIXMAN_a8r8g8b8, part.w, part.h, premultiplied.data(), part.w);
    }

    // From a point of the place to the part: its offset from the middle, turned back and scaled. Points are counted
    // from the place's corner, which lies on a whole pixel, so that a sprite turns alike wherever it is drawn.
    const SDL_Rect& place = turning.place;
    const double turn = turning.degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    const double across = static_cast<double>(part.w) / place.w * (turning.flipX ? -1 : 1);
    const double down = static_cast<double>(part.h) / place.h;
    const double cx = place.w / 2.0, cy = place.h / 2.0;
    const auto fixed = [](double value) { return static_cast<pixman_fixed_t>(std::lround(value * pixman_fixed_1)); };
    pixman_transform_t toPart{};
    toPart.matrix[0][0] = fixed(across * cos);
    toPart.matrix[0][1] = fixed(across * sin);
    toPart.matrix[0][2] = fixed(part.w / 2.0 - across * (cos * cx + sin * cy));
    toPart.matrix[1][0] = fixed(-down * sin);
    toPart.matrix[1][1] = fixed(down * cos);
    toPart.matrix[1][2] = fixed(part.h / 2.0 - down * (cos * cy - sin * cx));
    toPart.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(from.get(), &toPart);
    pixman_image_set_filter(from.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(from.get(), PIXMAN_REPEAT_NONE);
    // Each pixel is looked up from its own place, wherever the area starts.
    pixman_image_composite32(op, from.get(), mask.get(), to.get(), area.x - place.x, area.y - place.y, 0, 0,
                             area.x - origin.x, area.y - origin.y, area.w, area.h);
}

void Turning::paint(const SDL_Rect& area, PixelRows to) const {
    const ImagePtr into = imageOf(PIXMAN_a8r8g8b8, area.w, area.h, to.pixels, to.pitch);
    if (place.w <= 0 || place.h <= 0 || part.w <= 0 || part.h <= 0) {
        pixman_image_composite32(PIXMAN_OP_CLEAR, into.get(), nullptr, into.get(), 0, 0, 0, 0, 0, 0, area.w, area.h);
        return;
    }
    const bool colourToo = (tint.r & tint.g & tint.b) != 255;
    const ImagePtr mask = tint == kWhite ? nullptr : maskOf(tint, colourToo);
    turnInto(*this, PIXMAN_OP_SRC, mask, into, {area.x, area.y}, area);
}

long Turning::drawOver(const SDL_Rect& clip, SDL_Surface* frame) const {
    const SDL_Rect area = within(within(reach(), clip), {0, 0, frame->w, frame->h});
    if (SDL_RectEmpty(&area) || part.w <= 0 || part.h <= 0 || tint.a == 0)
        return 0;
    if ((tint.r & tint.g & tint.b) != 255) {
        // A tinted colour must not tint what lies under it: turned and tinted first, then put over it.
        thread_local std::vector<std::uint32_t> turned;
        turned.resize(static_cast<std::size_t>(area.w) * area.h);
        paint(area, {turned.data(), area.w});
        drawPremultiplied(turned.data(), area.w, area, area, frame);
    } else {
        const ImagePtr mask = tint.a == 255 ? nullptr : maskOf(tint, false);
        turnInto(*this, PIXMAN_OP_OVER, mask, frameImage(frame), {0, 0}, area);
    }
    return static_cast<long>(area.w) * area.h;
}

} // namespace zq
