#pragma once

struct SDL_Window;

namespace zq {

/// Sleeps until the window's display has something to say, or a time comes. Private to the engine.
class WindowWait {
public:
    /// Without a window, a plain sleep.
    explicit WindowWait(SDL_Window* window = nullptr);

    /// False when the time ran out and nothing came.
    bool wait(double seconds) const;

private:
    SDL_Window* window_;
    /// The X server's socket; -1 on any other video driver.
    int connection_ = -1;
};

} // namespace zq
