#pragma once

#include "engine/audio/Audio.h"
#include "engine/ui/Gauges.h"

namespace zq::teenpatti {

/// The ring that runs down round an avatar during its turn: green, amber, then red. It shows and hides its parent.
class TpTurnRing : public RadialTimer {
public:
    /// With `ticks`, the red stretch is heard as well.
    explicit TpTurnRing(bool ticks);

    void start(int turnTime, int elapsed);
    void stop();
    void stopCountDown();

private:
    void onExit() override { stopCountDown(); }
    void setProgressTimerSp(std::string_view frame);
    void startTicking();

    bool ticks_;
    std::optional<AudioId> audioId_;
};

} // namespace zq::teenpatti
