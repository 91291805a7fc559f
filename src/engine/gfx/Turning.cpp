#include "engine/gfx/Turning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <pixman.h>
#include <utility>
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

/// Straight pixels premultiplied, `pitch` words apart, into `to`, `width` words apart.
void premultiply(const std::uint32_t* from, int pitch, int width, int height, std::uint32_t* to) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = from + static_cast<std::ptrdiff_t>(y) * pitch;
        std::uint32_t* out = to + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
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

/// Composites the turned sprite into `to`, whose pixel (0, 0) is `origin` of the screen, over `areas` of the screen.
static void turnInto(const Turning& turning, pixman_op_t op, const ImagePtr& mask, const ImagePtr& to, SDL_Point origin,
                     const std::vector<SDL_Rect>& areas) {
    const SDL_Rect& part = turning.part;
    const std::uint32_t* const first = turning.from + static_cast<std::ptrdiff_t>(part.y) * turning.fromPitch + part.x;
    // Filtered premultiplied; a picture without alpha is so already.
    thread_local std::vector<std::uint32_t> premultiplied;
    ImagePtr from;
    if (turning.opaque || turning.premultiplied) {
        from = imageOf(turning.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, part.w, part.h,
                       const_cast<std::uint32_t*>(first), turning.fromPitch);
    } else {
        premultiplied.resize(static_cast<std::size_t>(part.w) * part.h);
        premultiply(first, turning.fromPitch, part.w, part.h, premultiplied.data());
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
    for (const SDL_Rect& area : areas)
        pixman_image_composite32(op, from.get(), mask.get(), to.get(), area.x - place.x, area.y - place.y, 0, 0,
                                 area.x - origin.x, area.y - origin.y, area.w, area.h);
}

/// The bands of rows of `area` that the turned sprite touches, each only as wide as the sprite reaches in it.
static std::vector<SDL_Rect> bandsOf(const Turning& turning, const SDL_Rect& area) {
    struct Point {
        double x, y;
    };
    const SDL_Rect& place = turning.place;
    const double turn = turning.degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    // Its corners, faded half a pixel of the part beyond its sides.
    const double halfWidth = place.w / 2.0 * (1 + 1.0 / turning.part.w);
    const double halfHeight = place.h / 2.0 * (1 + 1.0 / turning.part.h);
    const double cx = place.x + place.w / 2.0, cy = place.y + place.h / 2.0;
    std::array<Point, 4> corners{};
    constexpr std::array<std::pair<int, int>, 4> kSides{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double u = kSides[i].first * halfWidth, v = kSides[i].second * halfHeight;
        corners[i] = {cx + cos * u - sin * v, cy + sin * u + cos * v};
    }

    constexpr int kRows = 16;
    std::vector<SDL_Rect> bands;
    for (int top = area.y; top < area.y + area.h; top += kRows) {
        const int bottom = std::min(top + kRows, area.y + area.h);
        double left = HUGE_VAL, right = -HUGE_VAL;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point p = corners[i], q = corners[(i + 1) % corners.size()];
            const double low = std::min(p.y, q.y), high = std::max(p.y, q.y);
            if (high < top || low > bottom)
                continue;
            if (high == low) {
                left = std::min({left, p.x, q.x});
                right = std::max({right, p.x, q.x});
                continue;
            }
            // Where the side crosses the band.
            for (const double y :
                 {std::max(low, static_cast<double>(top)), std::min(high, static_cast<double>(bottom))}) {
                const double x = p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // A pixel more on each side for the pixels whose centres the sides pass by.
        const int from = left > right ? area.x : std::max(area.x, static_cast<int>(std::floor(left)) - 1);
        const int to = left > right ? area.x : std::min(area.x + area.w, static_cast<int>(std::ceil(right)) + 1);
        if (from < to)
            bands.push_back({from, top, to - from, bottom - top});
    }
    return bands;
}

void Turning::paint(const SDL_Rect& area, PixelRows to) const {
    const ImagePtr into = imageOf(PIXMAN_a8r8g8b8, area.w, area.h, to.pixels, to.pitch);
    if (place.w <= 0 || place.h <= 0 || part.w <= 0 || part.h <= 0) {
        pixman_image_composite32(PIXMAN_OP_CLEAR, into.get(), nullptr, into.get(), 0, 0, 0, 0, 0, 0, area.w, area.h);
        return;
    }
    const bool colourToo = (tint.r & tint.g & tint.b) != 255;
    const ImagePtr mask = tint == kWhite ? nullptr : maskOf(tint, colourToo);
    turnInto(*this, PIXMAN_OP_SRC, mask, into, {area.x, area.y}, {area});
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
        return static_cast<long>(area.w) * area.h;
    }
    const std::vector<SDL_Rect> bands = bandsOf(*this, area);
    const ImagePtr mask = tint.a == 255 ? nullptr : maskOf(tint, false);
    turnInto(*this, PIXMAN_OP_OVER, mask, frameImage(frame), {0, 0}, bands);
    long turned = 0;
    for (const SDL_Rect& band : bands)
        turned += static_cast<long>(band.w) * band.h;
    return turned;
}

const std::uint32_t* PremultipliedParts::find(const std::shared_ptr<Texture>& texture, const SDL_Rect& part,
                                              const std::uint32_t* pixels, int pitch) {
    Part& found = parts_[{texture.get(), part.x, part.y, part.w, part.h}];
    found.asked = true;
    // A new picture at the address of one gone has other pixels.
    if (found.owner.owner_before(texture) || texture.owner_before(found.owner) || found.owner.expired()) {
        found.owner = texture;
        found.pixels.resize(static_cast<std::size_t>(part.w) * part.h);
        premultiply(pixels + static_cast<std::ptrdiff_t>(part.y) * pitch + part.x, pitch, part.w, part.h,
                    found.pixels.data());
    }
    return found.pixels.data();
}

void PremultipliedParts::endFrame() {
    for (auto part = parts_.begin(); part != parts_.end();)
        part = !std::exchange(part->second.asked, false) || part->second.owner.expired() ? parts_.erase(part) : ++part;
}

} // namespace zq
