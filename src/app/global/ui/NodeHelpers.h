#pragma once

#include "engine/ui/Label.h"

namespace zq {

/// The node takes every touch that gets as far as it, wherever on the screen.
void SwallowTouches(Node& node);

/// The node takes the touches that begin inside it; the callback gets the point in the node's space.
void addTouchCallback(Node& node, std::function<void(Vec2)> callback = {});

struct OutsideTouchOptions {
    bool swallow = false;
    /// Calls back as soon as a touch begins outside; otherwise it must also end outside.
    bool onBegan = false;
    /// Listens at the node's own place in the scene instead of ahead of everything.
    bool keepZOrder = false;
    /// Listens with the node itself, in place of its own touch callback, instead of with a new child.
    bool onNode = false;
};

void registerOutsideCloseFunc(Node& node, std::function<void()> callback, OutsideTouchOptions options = {});

/// Whether a node and all its ancestors are visible; true for none.
[[nodiscard]] bool checkVisible(const Node* node);

/// Centres what was laid out for the design size on the visible screen.
void fixPos(Node& node);

struct LabelParams {
    std::string text;
    /// A font file; any other name gives the regular font.
    std::string font = "Arial";
    float size = 24;
    Color color = kWhite;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Size dimensions;
    std::optional<Vec2> position;
};

[[nodiscard]] std::unique_ptr<Label> newTTFLabel(const LabelParams& params);

/// A font file that exists, or else the regular font.
[[nodiscard]] std::string fontOrDefault(std::string_view font);

} // namespace zq
