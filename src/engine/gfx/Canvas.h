#pragma once

#include "engine/gfx/Texture.h"

namespace zq {

class Renderer;

/// What a node draws on: rectangles are in the node's own space, and its tint and clip are already set.
struct Canvas {
    Renderer& renderer;
    Transform toPixels;
    Color tint;
    /// In pixels.
    Rect clip;
    /// Pixels per design unit, without the scale of any node.
    Vec2 density;

    void draw(const Frame& frame, const Rect& target, bool flipX = false) const;
    /// A slice of the picture between two fractions of a turn, clockwise from the top.
    void drawSector(const Frame& frame, const Rect& target, float from, float to) const;
    void fill(const Rect& target, Color color) const;

    [[nodiscard]] Canvas clipped(const Rect& area) const;
    [[nodiscard]] Canvas tinted(Color color) const { return {renderer, toPixels, tint * color, clip, density}; }
};

} // namespace zq
