#pragma once

#include "engine/scene/Scheduler.h"

namespace zq {

class Button;
class Label;

/// Keeps a one-time-code button disabled while its label counts the seconds down. It ends with the button.
class CodeCountdown {
public:
    CodeCountdown(Button& button, Label& word) : button_(button), word_(word) {}
    CodeCountdown(const CodeCountdown&) = delete;
    ~CodeCountdown() { ticker_.cancel(); }

    /// Shows `times` after one second, and gives the button back one second after showing 1. A new count replaces the
    /// one that runs.
    void startCountDown(int times);
    void stopCountDown();

private:
    Button& button_;
    Label& word_;
    Timer ticker_;
};

} // namespace zq
