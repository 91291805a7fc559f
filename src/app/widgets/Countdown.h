#pragma once

#include "engine/scene/Scheduler.h"

#include <functional>

namespace zq {

class Node;

/// Shows `seconds` at once, then one less each second; where it would show 0 it stops and calls `done` instead.
/// It belongs to `owner`.
Timer countDown(Node& owner, int seconds, std::function<void(int seconds)> show, std::function<void()> done);

} // namespace zq
