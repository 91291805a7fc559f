#pragma once

#include "engine/core/Events.h"

namespace zq {

/// Dispatched through `events()` each second of the cooldown, with the seconds left: 9 down to 0.
inline constexpr EventKey<int> EVENT_PROP_COOLDOWN{"EVENT_PROP_COOLDOWN"};

inline constexpr int kPropCooldownSeconds = 10;

/// Blocks the interactive props after the local player has thrown one; does nothing while they are blocked.
/// The count outlives the table, so the session's flag is always cleared again.
void startPropCooldown();

} // namespace zq
