#pragma once

#include "engine/gfx/Image.h"

namespace zq {

class Node;

/// Draws a node off screen, upright and at its own size, on a clear ground.
[[nodiscard]] Image captureNode(Node& node);

/// What the window shows, pixel for pixel.
[[nodiscard]] Image captureScreen();

} // namespace zq
