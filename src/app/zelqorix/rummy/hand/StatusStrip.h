#pragma once

#include "app/zelqorix/rummy/model/Melds.h"

#include <functional>

namespace zq {
class Node;
}

namespace zq::rummy {

/// The labels under the hand's groups, with the arrows that swap neighbours.
class StatusStrip {
public:
    /// Gets the left one of the two groups, counted from 0.
    using OnSwap = std::function<void(std::size_t left)>;

    StatusStrip(Node& container, const Node& itemTemplate, OnSwap onSwap)
        : container_(container), template_(itemTemplate), onSwap_(std::move(onSwap)) {}

    void show(const Groups& groups, const HandValue& value, float rowWidth);

private:
    Node& addItem(float left, float width);

    Node& container_;
    const Node& template_;
    OnSwap onSwap_;
    std::vector<Node*> items_;
};

} // namespace zq::rummy
