#include "engine/gfx/Turning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zq {
namespace {

/// Positions in the picture, in 1/65536 of a pixel.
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

constexpr std::uint32_t kRedBlue = 0x00ff00ff;

/// Four neighbouring pixels weighed by how far between them a point lies, two channels at a time: each channel of the
/// sum stays below 256 * 256.
std::uint32_t blend(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11, std::uint32_t across,
                    std::uint32_t down) {
    if ((p00 | p10 | p01 | p11) == 0)
        return 0;
    const std::uint32_t w11 = across * down >> 8;
    const std::uint32_t w10 = across - w11, w01 = down - w11, w00 = 256 - across - down + w11;
    const std::uint32_t redBlue =
        (p00 & kRedBlue) * w00 + (p10 & kRedBlue) * w10 + (p01 & kRedBlue) * w01 + (p11 & kRedBlue) * w11;
    const std::uint32_t alphaGreen = (p00 >> 8 & kRedBlue) * w00 + (p10 >> 8 & kRedBlue) * w10 +
                                     (p01 >> 8 & kRedBlue) * w01 + (p11 >> 8 & kRedBlue) * w11;
    return (redBlue >> 8 & kRedBlue) | (alphaGreen & ~kRedBlue);
}

/// x * y / 255, rounded, for bytes.
std::uint32_t scaled(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

std::uint32_t tinted(std::uint32_t pixel, Color tint) {
    const std::uint32_t alpha = scaled(pixel >> 24, tint.a) << 24;
    // A fade, the commonest tint, leaves the colours as they are.
    if ((tint.r & tint.g & tint.b) == 255)
        return alpha | (pixel & 0xffffff);
    return alpha | scaled(pixel >> 16 & 0xff, tint.r) << 16 | scaled(pixel >> 8 & 0xff, tint.g) << 8 |
           scaled(pixel & 0xff, tint.b);
}

} // namespace

SDL_Rect Turning::reach() const {
    const double turn = degrees * std::numbers::pi / 180;
    const double cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
    // A smooth edge fades out over a pixel beyond the turned corners.
    const double halfWidth = (place.w * cos + place.h * sin) / 2 + 1;
    const double halfHeight = (place.w * sin + place.h * cos) / 2 + 1;
    const double x = place.x + place.w / 2.0, y = place.y + place.h / 2.0;
    const int left = static_cast<int>(std::floor(x - halfWidth)), top = static_cast<int>(std::floor(y - halfHeight));
    return {left, top, static_cast<int>(std::ceil(x + halfWidth)) - left,
            static_cast<int>(std::ceil(y + halfHeight)) - top};
}

void Turning::paint(const SDL_Rect& area, PixelRows to) const {
    SDL_Rect inside{};
    const SDL_Rect reached = reach();
    if (place.w <= 0 || place.h <= 0 || part.w <= 0 || part.h <= 0 || !SDL_IntersectRect(&area, &reached, &inside))
        inside = {area.x, area.y, 0, 0};

    // Where the centre of a pixel of the screen falls in the part, counted from the centre of its upper left pixel:
    // its offset from the middle of the place, turned back and scaled to the part.
    const double turn = degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn), sin = std::sin(turn);
    const double across = static_cast<double>(part.w) / place.w, down = static_cast<double>(part.h) / place.h;
    const double mirror = flipX ? -1 : 1;
    const auto fixed = [](double value) { return std::llround(value * static_cast<double>(kOne)); };
    const std::int64_t stepU = fixed(cos * across * mirror), stepV = fixed(-sin * down);
    const std::int64_t width = part.w, height = part.h;
    const std::uint32_t opaqueBits = opaque ? 0xff000000 : 0;
    const bool tintless = tint == kWhite;
    const std::uint32_t* const picture = from + static_cast<std::ptrdiff_t>(part.y) * fromPitch + part.x;
    const auto at = [&](std::int64_t x, std::int64_t y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0u : picture[y * fromPitch + x] | opaqueBits;
    };

    /// A row of the area: where its pixels fall in the part, and which of them touch it.
    struct Row {
        std::uint32_t* pixels;
        std::int64_t startU, startV;
        std::int64_t touchedFirst, touchedLast, innerFirst, innerLast;
    };
    const int pitch = fromPitch;
    const auto rowAt = [&](int y) {
        Row row{.pixels = to.pixels + static_cast<std::ptrdiff_t>(y - area.y) * to.pitch - area.x};
        std::int64_t first = inside.x, last = inside.x + inside.w - 1;
        if (y < inside.y || y >= inside.y + inside.h)
            last = first - 1;
        // At the place's left edge, so that a pixel's position does not hang on where the area starts.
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
    const auto paintSpan = [&](const Row& row, const std::int64_t first, std::int64_t last) {
        std::int64_t x = first;
        std::int64_t pu = row.startU + (x - place.x) * stepU, pv = row.startV + (x - place.x) * stepV;
        std::uint32_t* const out = row.pixels;
        const auto checked = [&] {
            const std::int64_t left = pu >> kFraction, top = pv >> kFraction;
            return blend(at(left, top), at(left + 1, top), at(left, top + 1), at(left + 1, top + 1),
                         static_cast<std::uint32_t>(pu >> 8 & 0xff), static_cast<std::uint32_t>(pv >> 8 & 0xff));
        };
        // Stepping along the row comes to the same positions as working each out.
        for (; x <= last && x < row.innerFirst; ++x, pu += stepU, pv += stepV)
            out[x] = checked();
        const std::int64_t innerEnd = std::min(last, row.innerLast);
        for (; x <= innerEnd; ++x, pu += stepU, pv += stepV) {
            const std::uint32_t* const p = picture + (pv >> kFraction) * pitch + (pu >> kFraction);
            out[x] = blend(p[0] | opaqueBits, p[1] | opaqueBits, p[pitch] | opaqueBits, p[pitch + 1] | opaqueBits,
                           static_cast<std::uint32_t>(pu >> 8 & 0xff), static_cast<std::uint32_t>(pv >> 8 & 0xff));
        }
        for (; x <= last; ++x, pu += stepU, pv += stepV)
            out[x] = checked();
        if (!tintless)
            for (x = first; x <= last; ++x)
                out[x] = tinted(out[x], tint);
    };

    // A few rows at a time, a stretch of columns at a time, so that the pixels read from the part stay near each
    // other however it is turned.
    constexpr int kRows = 16;
    constexpr std::int64_t kColumns = 64;
    const std::int64_t end = area.x + area.w;
    std::array<Row, kRows> band{};
    for (int top = area.y; top < area.y + area.h; top += kRows) {
        const int rows = std::min(kRows, area.y + area.h - top);
        std::int64_t left = end, right = area.x - 1;
        for (int i = 0; i < rows; ++i) {
            Row& row = band[i] = rowAt(top + i);
            std::fill(row.pixels + area.x, row.pixels + std::clamp(row.touchedFirst, std::int64_t{area.x}, end), 0u);
            std::fill(row.pixels + std::clamp(row.touchedLast + 1, std::int64_t{area.x}, end), row.pixels + end, 0u);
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

} // namespace zq
