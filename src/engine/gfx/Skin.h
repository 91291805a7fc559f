#pragma once

#include "engine/gfx/Texture.h"

#include <string_view>
#include <variant>

namespace zq {

struct Canvas;

struct Gradient {
    Color top = kClear;
    Color bottom = top;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

/// A rounded box, drawn at the window's own resolution.
struct Box {
    Gradient fill;
    float radius = 0;
    Gradient border;
    float borderWidth = 0;
    /// Opacity, 0 to 1, of a highlight on the upper half.
    float gloss = 0;
    /// Blur of the drop shadow.
    float shadow = 0;

    friend bool operator==(const Box&, const Box&) = default;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture that fills a rectangle: stretched, in nine slices, or cropped to cover it.
struct Picture {
    Frame frame;
    Insets slice;
    bool cover = false;
};

/// What fills a widget's rectangle; nothing by default.
class Skin {
public:
    Skin() = default;
    Skin(const Box& box) : look_(box) {}
    Skin(Picture picture) : look_(std::move(picture)) {}
    /// A picture by name, in nine slices when `slice` is above 0.
    [[nodiscard]] static Skin image(std::string_view name, float slice = 0);

    explicit operator bool() const { return look_.index() != 0; }
    /// The size of its picture; zero for a box.
    [[nodiscard]] Size naturalSize() const;
    void draw(const Canvas& canvas, const Rect& target) const;

private:
    std::variant<std::monostate, Box, Picture> look_;
    // The box as last painted, and the size in pixels that it was painted for.
    mutable Frame painted_;
    mutable Size paintedFor_;
};

} // namespace zq
