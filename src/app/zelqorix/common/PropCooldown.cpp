/*
 * Counts down the seconds after a thrown prop and dispatches each one, while the session's flag
 * stays set.
 */
#include "app/zelqorix/common/PropCooldown.h"

#include "app/global/GameGlobal.h"
#include "engine/scene/Scheduler.h"

namespace zq {
namespace {

class PropCooldown {
public:
    void start() {
        if (secondsLeft_ > 0)
            return;
        secondsLeft_ = kPropCooldownSeconds;
        g_gameGlobal->setHuDongCountDown(true);
        ticker_ = scheduler().every(1, [this] { tick(); });
    }

private:
    void tick() {
        if (--secondsLeft_ == 0) {
            ticker_.cancel();
            // The flag is cleared before the last event goes out, so a listener that hears 0 finds
            // the session unblocked too.
            g_gameGlobal->setHuDongCountDown(false);
        }
        events().dispatch(EVENT_PROP_COOLDOWN, secondsLeft_);
    }

    int secondsLeft_ = 0;
    Subscription ticker_;
};

constinit Service<PropCooldown> g_propCooldown;

} // namespace

void startPropCooldown() {
    services().require(g_propCooldown).start();
}

} // namespace zq
