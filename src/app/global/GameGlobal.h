#pragma once

#include "app/global/session/ConfigParams.h"
#include "app/global/session/PlayerState.h"
#include "app/global/session/SceneFlows.h"
#include "engine/core/Service.h"

namespace zq {

/// The session object: what belongs to the running app rather than to one screen.
/// Operations that need none of its state are free functions, in the headers beside and below this one.
class GameGlobal : public PlayerState, public SceneFlows, public ConfigParams {
public:
    /// Also empties the interim folder of remote images.
    GameGlobal();

    /// Whether a rule's table wants `refresh` after its creation; none does.
    [[nodiscard]] static bool isMvcModelGameRule(int /*gameRule*/) { return false; }

    /// Seconds since the epoch, with their fraction.
    [[nodiscard]] static double getTime();
    /// Logs the seconds since the previous call.
    void countTime(std::string_view label);

private:
    double lastCount_ = getTime();
};

inline constinit Service<GameGlobal> g_gameGlobal;

} // namespace zq
