#pragma once

#include "engine/scene/Node.h"

// The hand changes at once; what is on screen catches up.
namespace zq::rummy {

inline constexpr double kGlideSeconds = 0.16;

/// Changes the width of a centred node and leaves its children where they are on screen.
inline void setWidthAboutCentre(Node& node, float width) {
    const float shift = (width - node.size().width) / 2;
    node.setSize({width, node.size().height});
    for (Node* child : node.children())
        child->setX(child->position().x + shift);
}

} // namespace zq::rummy
