/*
 * Small value types for points, sizes, rectangles, affine maps and colours, with the arithmetic
 * that combines them. Rectangles start at their left and bottom edges, with y growing upwards.
 * Maps turn points and rectangles from one coordinate system into another, are chained by
 * multiplication and undone by `inverse`. Nothing here checks its input, so a rectangle may have a
 * negative size, which `empty` detects.
 */
#pragma once

#include <cstdint>

namespace zq {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    [[nodiscard]] float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    [[nodiscard]] constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    [[nodiscard]] static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }
    // All four edges belong to the rectangle, so a point on the border of two neighbours is in
    // both. `intersects` differs: it needs a shared area, and touching is not enough.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
    }
    // Too large an inset turns the size negative: a width of 10 with `dx` 6 becomes -2.
    [[nodiscard]] constexpr Rect inset(float dx, float dy) const {
        return {x + dx, y + dy, width - 2 * dx, height - 2 * dy};
    }
    [[nodiscard]] Rect intersection(const Rect& other) const;
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersection(other).empty(); }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults are the identity, which leaves every point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    [[nodiscard]] Transform inverse() const;
    /// First `inner`, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    [[nodiscard]] static constexpr Color rgb(std::uint32_t hex) {
        // Each cast keeps the low 8 bits: 0x3366CC gives 0x33, 0x66 and 0xCC. Alpha keeps its
        // default of 255.
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }
    // `alpha` should be from 0 to 255, as the cast wraps: 256 would become 0.
    [[nodiscard]] constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    friend constexpr bool operator==(Color, Color) = default;
    // Treats 255 as one, so white changes nothing. The division rounds down: 128 times 128 gives
    // 64.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto scale = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
        return {scale(x.r, y.r), scale(x.g, y.g), scale(x.b, y.b), scale(x.a, y.a)};
    }
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

/// What layouts are drawn for.
inline constexpr Size kDesignSize{1280, 720};

/// From `from` (t = 0) to `to` (t = 1).
template <class T>
[[nodiscard]] constexpr T mix(T from, T to, float t) {
    // `t` is not limited here; values outside 0 to 1 go past the ends.
    return from + (to - from) * t;
}
// Colours have no sum or difference, so they are mixed channel by channel, rounded and kept within
// 0 to 255.
[[nodiscard]] Color mix(Color from, Color to, float t);

} // namespace zq
