#pragma once

#include "engine/scene/Node.h"

namespace zq::legacy {

/// One or two dice thrown to the middle of the screen; the node then removes itself. Its parent spans the screen.
class CrapsAni : public Node {
public:
    /// `pos` is the thrower's seat: 1 below, 2 right, 3 above, 4 left. With any other, or without values, the node
    /// stays empty. `speed` divides every duration.
    CrapsAni(const std::vector<int>& valueList, int pos, bool playSfx = false, double speed = 1);
};

} // namespace zq::legacy
