/*
 * Runs a turn countdown as a chain of timed progress actions, swapping the ring's picture between
 * them. start() works out how much of the turn is left and enters the chain at the matching
 * colour; stop() cancels the chain, hides the parent and ends the sound. The id in audioId_ marks
 * a tick that is playing, and the end of the chain, stop() and onExit() all clear it through
 * stopCountDown().
 */
#include "app/zelqorix/teenpatti/players/TpTurnRing.h"

#include "app/global/AudioMgr.h"
#include "app/zelqorix/teenpatti/model/TpConstant.h"

#include <algorithm>

namespace zq::teenpatti {
namespace {

constexpr auto kGreen = "img_game_countdown.png";
constexpr auto kAmber = "img_game_countdown3.png";
constexpr auto kRed = "img_game_countdown2.png";

/// Of the time left, for each of the three stretches.
constexpr double kLegShare = 0.36;

} // namespace

TpTurnRing::TpTurnRing(bool ticks) : RadialTimer(TpConstant::res(kGreen)), ticks_(ticks) {
    setName("progressNow");
    setReverse(true);
    setScale(0.9f);
    setRelativePosition({.ratio{0.5f, 0.5f}});
}

void TpTurnRing::start(int turnTime, int elapsed) {
    // With turnTime 20 and elapsed 5, 15 seconds are left, a leg lasts 5.4 and full is 75, so
    // green runs from 75 to 37.5.
    const double left = turnTime - std::clamp(elapsed, 0, turnTime);
    const double leg = left * kLegShare;
    const auto full = static_cast<float>(100 * left / turnTime);

    const Action green{act::progress(leg, full, full / 2), act::call([this] { setProgressTimerSp(kAmber); })};
    const Action amber{act::progress(leg, full / 2, full / 4), act::call([this] {
                           setProgressTimerSp(kRed);
                           startTicking();
                       })};
    const Action red{act::progress(leg, full / 4, 0), act::hide(), act::call([this] { stopCountDown(); })};

    // Must come before the lines below: it drops the legs of the last turn but also hides the
    // parent. The ring itself was hidden if those legs ran to their end.
    stop();
    parent()->setVisible(true);
    setVisible(true);
    const auto begin = [this](std::string_view frame, float percent, Action legs) {
        setProgressTimerSp(frame);
        setPercent(percent);
        run(std::move(legs));
    };
    // Exactly 50 starts in amber, and exactly 25 still does.
    if (full > 50)
        begin(kGreen, full, {green, amber, red});
    else if (full >= 25)
        begin(kAmber, full / 2, {amber, red});
    else
        begin(kRed, full / 4, red);
}

void TpTurnRing::stop() {
    stopAllActions();
    setPercent(0);
    parent()->setVisible(false);
    // The end of the ring is what silences the tick, so it must not outlive a ring that is cut short.
    stopCountDown();
}

void TpTurnRing::stopCountDown() {
    // Emptying the id first makes a second call do nothing.
    if (const auto tick = std::exchange(audioId_, std::nullopt))
        AudioMgr::pause(*tick);
}

void TpTurnRing::setProgressTimerSp(std::string_view frame) {
    setImage(TpConstant::res(frame));
}

void TpTurnRing::startTicking() {
    if (!ticks_ || audioId_)
        return;
    audioId_ = g_AudioMgrInst->playSFX("sound/countDown.mp3", true);
    if (audioId_)
        g_AudioMgrInst->setAppointId(*audioId_);
}

} // namespace zq::teenpatti
