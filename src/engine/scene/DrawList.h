#pragma once

#include "engine/scene/Node.h"

namespace zq {

/// The visible nodes of a tree from back to front: the order of drawing and, reversed, of touching.
class DrawList {
public:
    struct Item {
        Node* node;
        Transform transform;
        Color tint;
        Rect clip;
        int globalZ;
    };

    /// `outer` places the root's parent in a space of which `clip` can be seen.
    DrawList(Node& root, const Transform& outer, const Rect& clip);

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    /// Draws on a canvas of that outer space.
    void draw(const Canvas& canvas) const;

private:
    void collect(Node& node, const Item& parent);

    std::vector<Item> items_;
};

} // namespace zq
