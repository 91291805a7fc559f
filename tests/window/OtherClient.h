#pragma once

#include <chrono>
#include <thread>

struct SDL_Window;

namespace zq {

/// Another client of the window's X server, which sends the window a message after `delay`: the server then speaks
/// on the window's connection without that connection having asked for anything. Kept apart, as Xlib's macros clash
/// with the test framework's names.
[[nodiscard]] std::thread messageLater(SDL_Window* window, std::chrono::milliseconds delay);

} // namespace zq
