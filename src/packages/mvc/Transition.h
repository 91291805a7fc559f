#pragma once

#include "engine/core/Geometry.h"

namespace zq {

/// A new scene fades in from a colour; in no time, it is simply there.
struct Transition {
    double seconds = 0;
    Color from = kBlack;
};

} // namespace zq
