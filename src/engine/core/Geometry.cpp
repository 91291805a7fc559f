/*
 * Holds the longer calculations on rectangles, affine maps and colours.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zq {

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart would give a negative size; it becomes 0, which counts as empty.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values keep the box upright and positive: a quarter turn makes 4 by 2 into 2 by 4.
    const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height)};
    return Rect::around(apply(rect.center()), size);
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    // A node scaled to nothing contains no point: send them all far away.
    if (determinant == 0)
        return {0, 0, 0, 0, -1e9f, -1e9f};
    const float k = 1 / determinant;
    // For a scale of 2 and a shift of 10, this gives a scale of 0.5 and a shift of -5.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // The outer map also acts on the inner shift: a shift of 3 under a scale of 2 becomes 6.
    const Vec2 origin = outer.apply(Vec2{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float p, float q) {
        // The cast truncates, so adding a half rounds: 127.5 becomes 128.
        return static_cast<std::uint8_t>(std::clamp(mix(p, q, t) + 0.5f, 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace zq
