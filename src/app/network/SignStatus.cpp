/*
 * Builds the key from the player's index and the local date, so another player or a new day has
 * its own entry.
 */
#include "app/network/SignStatus.h"

#include "app/global/GameGlobal.h"
#include "app/msg/Records.h"
#include "engine/core/Clock.h"

#include <fmt/core.h>

namespace zq {

std::string todaySignStatusKey() {
    return fmt::format("LocalTodaySignStatue_{}_{}", g_gameGlobal->getMyselfInfo().playerIndex,
                       formatLocalTime("%Y_%m_%d", wallClock().seconds()));
}

} // namespace zq
