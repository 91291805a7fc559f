#include "app/widgets/CodeCountdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zq {
namespace {

constexpr Color kCountingOutline{106, 106, 106};
constexpr Color kIdleOutline{0, 130, 30};
constexpr float kOutlineWidth = 2;

} // namespace

void CodeCountdown::startCountDown(int times) {
    ticker_.cancel();
    button_.setEnabled(false);
    word_.setOutline(kCountingOutline, kOutlineWidth);
    ticker_ = button_.every(1, [this, times]() mutable {
        if (times > 0)
            word_.setText(std::to_string(times--) + "S");
        else
            stopCountDown();
    });
}

void CodeCountdown::stopCountDown() {
    ticker_.cancel();
    button_.setEnabled(true);
    word_.setText("OTP");
    word_.setOutline(kIdleOutline, kOutlineWidth);
}

} // namespace zq
