#pragma once

#include "driver/Driver.h"
#include "engine/core/Random.h"

namespace zq {

/// Uses whatever is on screen at random. It asserts nothing: what it finds is a crash, an exception or a sanitizer's
/// report.
class Monkey {
public:
    Monkey(Driver& app, std::uint64_t seed) : app_(app), dice_(seed) {}

    /// One event, and the few frames that follow it.
    void act();

private:
    void tap();
    void tapTwiceInOneFrame();
    void drag();
    /// Keeps the pointer down over the events that follow.
    void hold();
    void turnWheel();
    void type();
    void pressKey();
    void pressBack();
    void wait();
    void toggleForeground();
    void resizeWindow();

    [[nodiscard]] Vec2 anywhere();
    /// A point on one of the nodes that a touch can reach, each as likely as the others.
    [[nodiscard]] Vec2 onControl();

    Driver& app_;
    Random dice_;
    bool foreground_ = true;
};

} // namespace zq
