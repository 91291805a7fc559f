#include "engine/gfx/Turning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <pixman.h>
#include <utility>
#include <vector>

// Every x86-64 processor has SSE2, with which the engine turns sprites itself at twice pixman's speed; elsewhere pixman
// turns them.
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

SDL_Rect within(SDL_Rect area, const SDL_Rect& bounds) {
    SDL_Rect both{};
    return SDL_IntersectRect(&area, &bounds, &both) ? both : SDL_Rect{};
}

/// The part's pixels premultiplied, and how many words apart.
std::pair<const std::uint32_t*, int> premultipliedPart(const Turning& turning) {
    const SDL_Rect& part = turning.part;
    const std::uint32_t* first = turning.from + static_cast<std::ptrdiff_t>(part.y) * turning.fromPitch + part.x;
    if (turning.opaque || turning.premultiplied)
        return {first, turning.fromPitch};
    thread_local std::vector<std::uint32_t> premultiplied;
    premultiplied.resize(static_cast<std::size_t>(part.w) * part.h);
    premultiply(first, turning.fromPitch, part.w, part.h, premultiplied.data());
    return {premultiplied.data(), part.w};
}

#ifdef __SSE2__

/// Positions in the part, in 1/65536 of a pixel.
constexpr int kFraction = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFraction;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/// The steps k, from `first` to `last`, for which `lo <= start + k * step <= hi`; narrowed to none when there is none.
void keepWithin(std::int64_t start, std::int64_t step, std::int64_t lo, std::int64_t hi, std::int64_t& first,
                std::int64_t& last) {
    if (step < 0) {
        start = -start;
        step = -step;
        std::swap(lo, hi);
        lo = -lo;
        hi = -hi;
    }
    if (step == 0) {
        if (start < lo || start > hi)
            last = first - 1;
        return;
    }
    first = std::max(first, -floorDiv(start - lo, step));
    last = std::min(last, floorDiv(hi - start, step));
}

/// Each channel of `pixels` times that of `by`, over 255, rounded as pixman does it; 16 bits a channel.
__m128i times(__m128i pixels, __m128i by) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(pixels, by), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}

/// Two pixels side by side, `top`, and the two under them, `bottom`, weighed by how far between them a point lies:
/// premultiplied, so that a transparent neighbour darkens nothing. `across` and `down` hold the fractions of a pixel,
/// in 1/65536, in each 16-bit lane; 8 bits of them count.
std::uint32_t blend(std::uint64_t top, std::uint64_t bottom, __m128i across, __m128i down) {
    if ((top | bottom) == 0)
        return 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i right = _mm_srli_epi16(across, 8), lower = _mm_srli_epi16(down, 8);
    const __m128i upperPixels = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lowerPixels = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // Each sum of two weighed channels stays below 256 * 256.
    const __m128i column =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upperPixels, _mm_sub_epi16(_mm_set1_epi16(256), lower)),
                                     _mm_mullo_epi16(lowerPixels, lower)),
                       8);
    // 256 - right for the left pixel, in the low half, and right for the right one: ~right + 257 is 256 - right.
    const __m128i weights =
        _mm_add_epi16(_mm_xor_si128(right, _mm_set_epi64x(0, -1)), _mm_set_epi16(0, 0, 0, 0, 257, 257, 257, 257));
    const __m128i weighed = _mm_mullo_epi16(column, weights);
    const __m128i sum = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
}

/// The tint as factors of a premultiplied pixel's channels, blue first: a colour is faded too.
__m128i factorsOf(Color tint) {
    const auto faded = [&](std::uint8_t channel) { return static_cast<short>((channel * tint.a + 127) / 255); };
    return _mm_setr_epi16(faded(tint.b), faded(tint.g), faded(tint.r), static_cast<short>(tint.a), 0, 0, 0, 0);
}

/// Tints `count` premultiplied pixels.
void tintAll(std::uint32_t* pixels, std::int64_t count, __m128i factors) {
    const __m128i zero = _mm_setzero_si128();
    for (std::int64_t i = 0; i < count; ++i) {
        if (pixels[i] == 0)
            continue;
        const __m128i pixel = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixels[i])), zero);
        pixels[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(times(pixel, factors), zero)));
    }
}

/// Puts `count` premultiplied pixels over those of `to`, as pixman does.
void putOver(const std::uint32_t* pixels, std::int64_t count, std::uint32_t* to) {
    const __m128i zero = _mm_setzero_si128();
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        if (pixel >= 0xff000000) {
            to[i] = pixel;
        } else if (pixel != 0) {
            const __m128i under = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(to[i])), zero);
            const __m128i alpha =
                _mm_shufflelo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero), 0xff);
            const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
            const __m128i over =
                _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(pixel)), _mm_packus_epi16(times(under, left), zero));
            to[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(over));
        }
    }
}

/// The turned sprite's pixels, row by row, premultiplied and tinted, each span of a row handed to `put(y, first,
/// count, pixels)`; `untouched(y, first, count)` is told of those that it does not touch. `from` holds the part's
/// pixels premultiplied, `pitch` words apart.
template <typename Put, typename Untouched>
void turnRows(const Turning& turning, const std::uint32_t* from, int pitch, const SDL_Rect& area, Put put,
              Untouched untouched) {
    const SDL_Rect& part = turning.part;
    const SDL_Rect& place = turning.place;
    SDL_Rect inside{};
    const SDL_Rect reached = turning.reach();
    if (place.w <= 0 || place.h <= 0 || part.w <= 0 || part.h <= 0 || !SDL_IntersectRect(&area, &reached, &inside))
        inside = {area.x, area.y, 0, 0};

    // Where the centre of a pixel of the screen falls in the part, counted from the centre of its upper left pixel:
    // its offset from the middle of the place, turned back and scaled to the part.
    const double turn = turning.degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    const double across = static_cast<double>(part.w) / place.w, down = static_cast<double>(part.h) / place.h;
    const double mirror = turning.flipX ? -1 : 1;
    const auto fixed = [](double value) { return std::llround(value * static_cast<double>(kOne)); };
    const std::int64_t stepU = fixed(cos * across * mirror), stepV = fixed(-sin * down);
    const std::int64_t width = part.w, height = part.h;
    const std::uint32_t opaqueBits = turning.opaque ? 0xff000000 : 0;
    const bool tintless = turning.tint == kWhite;
    const __m128i factors = factorsOf(turning.tint);
    const auto at = [&](std::int64_t x, std::int64_t y) -> std::uint64_t {
        return x < 0 || y < 0 || x >= width || y >= height ? 0u : from[y * pitch + x] | opaqueBits;
    };
    const std::uint64_t opaquePair = std::uint64_t{opaqueBits} << 32 | opaqueBits;

    /// A row of the area: where its pixels fall in the part, and which of them touch it.
    struct Row {
        int y;
        std::int64_t startU, startV;
        std::int64_t touchedFirst, touchedLast, innerFirst, innerLast;
    };
    const auto rowAt = [&](int y) {
        Row row{.y = y};
        std::int64_t first = inside.x, last = inside.x + inside.w - 1;
        if (y < inside.y || y >= inside.y + inside.h)
            last = first - 1;
        // At the place's left edge, so that a pixel's position hangs neither on where the area starts nor on where
        // the place lies.
        const double dx = 0.5 - place.w / 2.0, dy = y - place.y + 0.5 - place.h / 2.0;
        row.startU = fixed((dx * cos + dy * sin) * across * mirror + part.w / 2.0 - 0.5);
        row.startV = fixed((-dx * sin + dy * cos) * down + part.h / 2.0 - 0.5);
        // Touched: some neighbour lies in the part. Inner: all four do.
        std::int64_t stepsFirst = first - place.x, stepsLast = last - place.x;
        keepWithin(row.startU, stepU, -kOne + 1, width * kOne - 1, stepsFirst, stepsLast);
        keepWithin(row.startV, stepV, -kOne + 1, height * kOne - 1, stepsFirst, stepsLast);
        std::int64_t innerFirst = stepsFirst, innerLast = stepsLast;
        keepWithin(row.startU, stepU, 0, (width - 1) * kOne - 1, innerFirst, innerLast);
        keepWithin(row.startV, stepV, 0, (height - 1) * kOne - 1, innerFirst, innerLast);
        if (innerFirst > innerLast)
            innerFirst = stepsLast + 1, innerLast = stepsLast;
        row.touchedFirst = stepsFirst + place.x;
        row.touchedLast = stepsLast + place.x;
        row.innerFirst = innerFirst + place.x;
        row.innerLast = innerLast + place.x;
        return row;
    };

    constexpr std::int64_t kColumns = 64;
    std::array<std::uint32_t, kColumns> span{};
    const auto paintSpan = [&](const Row& row, const std::int64_t first, std::int64_t last) {
        if (first > last)
            return;
        std::int64_t x = first;
        std::int64_t pu = row.startU + (x - place.x) * stepU, pv = row.startV + (x - place.x) * stepV;
        std::uint32_t* out = span.data() - first;
        // Kept here: a pixel written might otherwise be taken to change them.
        const std::uint32_t* const picture = from;
        const std::int64_t rows = pitch;
        // The fractions of the positions, which stepping adds to in 16 bits, wrapping at a whole pixel.
        const auto lanes = [](std::int64_t position) { return _mm_set1_epi16(static_cast<short>(position & 0xffff)); };
        __m128i across = lanes(pu), down = lanes(pv);
        const __m128i stepAcross = lanes(stepU), stepDown = lanes(stepV);
        const auto next = [&] {
            pu += stepU, pv += stepV;
            across = _mm_add_epi16(across, stepAcross);
            down = _mm_add_epi16(down, stepDown);
        };
        const auto checked = [&] {
            const std::int64_t left = pu >> kFraction, top = pv >> kFraction;
            return blend(at(left, top) | at(left + 1, top) << 32, at(left, top + 1) | at(left + 1, top + 1) << 32,
                         across, down);
        };
        // Stepping along the row comes to the same positions as working each out.
        for (; x <= last && x < row.innerFirst; ++x, next())
            out[x] = checked();
        const std::int64_t innerEnd = std::min(last, row.innerLast);
        for (; x <= innerEnd; ++x, next()) {
            const std::uint32_t* const p = picture + (pv >> kFraction) * rows + (pu >> kFraction);
            std::uint64_t top = 0, bottom = 0;
            std::memcpy(&top, p, sizeof top);
            std::memcpy(&bottom, p + rows, sizeof bottom);
            out[x] = blend(top | opaquePair, bottom | opaquePair, across, down);
        }
        for (; x <= last; ++x, next())
            out[x] = checked();
        if (!tintless)
            tintAll(span.data(), last - first + 1, factors);
        put(row.y, first, last - first + 1, span.data());
    };

    // A few rows at a time, a stretch of columns at a time, so that the pixels read from the part stay near each
    // other however it is turned.
    constexpr int kRows = 16;
    const std::int64_t end = area.x + area.w;
    std::array<Row, kRows> band{};
    for (int top = area.y; top < area.y + area.h; top += kRows) {
        const int rows = std::min(kRows, area.y + area.h - top);
        std::int64_t left = end, right = area.x - 1;
        for (int i = 0; i < rows; ++i) {
            const Row& row = band[i] = rowAt(top + i);
            const std::int64_t touchedFrom = std::clamp(row.touchedFirst, std::int64_t{area.x}, end);
            const std::int64_t touchedTo = std::clamp(row.touchedLast + 1, touchedFrom, end);
            untouched(row.y, area.x, touchedFrom - area.x);
            untouched(row.y, touchedTo, end - touchedTo);
            if (row.touchedFirst <= row.touchedLast) {
                left = std::min(left, row.touchedFirst);
                right = std::max(right, row.touchedLast);
            }
        }
        for (std::int64_t column = left; column <= right; column += kColumns)
            for (int i = 0; i < rows; ++i)
                paintSpan(band[i], std::max(column, band[i].touchedFirst),
                          std::min(column + kColumns - 1, band[i].touchedLast));
    }
}

#endif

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
                       SDL_Surface* frame, bool opaque, Color tint) {
    const SDL_Rect area = within(within(at, clip), {0, 0, frame->w, frame->h});
    if (SDL_RectEmpty(&area) || tint.a == 0)
        return;
    const ImagePtr from =
        imageOf(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, at.w, at.h, const_cast<std::uint32_t*>(picture), pitch);
    const ImagePtr to = frameImage(frame);
    if ((tint.r & tint.g & tint.b) != 255) {
        // A tinted colour must not tint what lies under it: tinted first, then put over it.
        std::vector<std::uint32_t> tinted(static_cast<std::size_t>(area.w) * area.h);
        const ImagePtr scratch = imageOf(PIXMAN_a8r8g8b8, area.w, area.h, tinted.data(), area.w);
        pixman_image_composite32(PIXMAN_OP_SRC, from.get(), maskOf(tint, true).get(), scratch.get(), area.x - at.x,
                                 area.y - at.y, 0, 0, 0, 0, area.w, area.h);
        pixman_image_composite32(PIXMAN_OP_OVER, scratch.get(), nullptr, to.get(), 0, 0, 0, 0, area.x, area.y, area.w,
                                 area.h);
        return;
    }
    const ImagePtr mask = tint.a == 255 ? nullptr : maskOf(tint, false);
    pixman_image_composite32(PIXMAN_OP_OVER, from.get(), mask.get(), to.get(), area.x - at.x, area.y - at.y, 0, 0,
                             area.x, area.y, area.w, area.h);
}

void fillOver(const SDL_Rect& area, Color color, SDL_Surface* frame) {
    const SDL_Rect inside = within(area, {0, 0, frame->w, frame->h});
    if (SDL_RectEmpty(&inside) || color.a == 0)
        return;
    const auto premultiplied = [&](std::uint8_t channel) {
        return static_cast<std::uint16_t>((channel * color.a + 127) / 255 * 257);
    };
    const pixman_color_t colour{premultiplied(color.r), premultiplied(color.g), premultiplied(color.b),
                                static_cast<std::uint16_t>(color.a * 257)};
    const pixman_box32_t box{inside.x, inside.y, inside.x + inside.w, inside.y + inside.h};
    pixman_image_fill_boxes(PIXMAN_OP_OVER, frameImage(frame).get(), &colour, 1, &box);
}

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

#ifdef __SSE2__

void Turning::paint(const SDL_Rect& area, PixelRows to) const {
    const auto [picture, pitch] = premultipliedPart(*this);
    const auto rowOf = [&](int y) { return to.pixels + static_cast<std::ptrdiff_t>(y - area.y) * to.pitch - area.x; };
    turnRows(
        *this, picture, pitch, area,
        [&](int y, std::int64_t first, std::int64_t count, const std::uint32_t* pixels) {
            std::copy_n(pixels, count, rowOf(y) + first);
        },
        [&](int y, std::int64_t first, std::int64_t count) { std::fill_n(rowOf(y) + first, count, 0u); });
}

long Turning::drawOver(const SDL_Rect& clip, SDL_Surface* frame) const {
    const SDL_Rect area = within(within(reach(), clip), {0, 0, frame->w, frame->h});
    if (SDL_RectEmpty(&area) || part.w <= 0 || part.h <= 0 || tint.a == 0)
        return 0;
    const auto [picture, pitch] = premultipliedPart(*this);
    auto* const pixels = static_cast<std::uint32_t*>(frame->pixels);
    const int framePitch = frame->pitch / static_cast<int>(kPixelBytes);
    long turned = 0;
    turnRows(
        *this, picture, pitch, area,
        [&](int y, std::int64_t first, std::int64_t count, const std::uint32_t* span) {
            putOver(span, count, pixels + static_cast<std::ptrdiff_t>(y) * framePitch + first);
            turned += count;
        },
        [](int, std::int64_t, std::int64_t) {});
    return turned;
}

#else

namespace {

/// Composites the turned sprite into `to`, whose pixel (0, 0) is `origin` of the screen, over `areas` of the screen.
void turnInto(const Turning& turning, pixman_op_t op, const ImagePtr& mask, const ImagePtr& to, SDL_Point origin,
              const std::vector<SDL_Rect>& areas) {
    const SDL_Rect& part = turning.part;
    const auto [pixels, pitch] = premultipliedPart(turning);
    const ImagePtr from = imageOf(turning.opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, part.w, part.h,
                                  const_cast<std::uint32_t*>(pixels), pitch);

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
std::vector<SDL_Rect> bandsOf(const Turning& turning, const SDL_Rect& area) {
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

} // namespace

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

#endif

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
