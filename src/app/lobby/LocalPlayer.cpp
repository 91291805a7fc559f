/*
 * Keeps a locally made id in the device's key-value store, and tests the session's player record
 * for signs of a login.
 */
#include "app/lobby/LocalPlayer.h"

#include "app/global/GameGlobal.h"
#include "app/msg/Records.h"
#include "engine/core/Random.h"
#include "engine/io/KeyValueStore.h"

namespace zq {

std::string localUserId() {
    constexpr auto kKey = "userId";
    if (store().getString(kKey).empty())
        store().setString(kKey, "2000" + std::to_string(chance().between(1000, 9999)));
    return store().getString(kKey);
}

bool hasPlayerRecord() {
    const GamePlayerVO& player = g_gameGlobal->getMyselfInfo();
    // One field that differs from a fresh record is enough.
    return !player.playerID.empty() || !player.playerName.empty() || player.playerIndex != GamePlayerVO{}.playerIndex;
}

} // namespace zq
