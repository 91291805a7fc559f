#include "engine/WindowWait.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <poll.h>
#include <thread>

namespace zq {

WindowWait::WindowWait(SDL_Window* window) : window_(window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        connection_ = ConnectionNumber(info.info.x11.display);
#endif
}

bool WindowWait::wait(double seconds) const {
    seconds = std::max(0.0, seconds);
    if (!window_) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        return false;
    }
    if (connection_ < 0) {
        // Wayland and the rest: SDL's own wait, which leaves the event queued.
        return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000))) != 0;
    }
    // SDL's own wait on X reads the connection some fourteen times at each wake, against four for one look at the
    // queue, and the still lobby pays for that. The caller has just taken all that was queued, so the socket alone
    // tells when more comes.
    pollfd display{.fd = connection_, .events = POLLIN, .revents = 0};
    const double whole = std::floor(seconds);
    const timespec timeout{.tv_sec = static_cast<time_t>(whole), .tv_nsec = static_cast<long>((seconds - whole) * 1e9)};
    const int ready = ppoll(&display, 1, &timeout, nullptr);
    // A signal counts as something to read: SDL turns an interrupt into a request to quit.
    return ready > 0 || (ready < 0 && errno == EINTR);
}

} // namespace zq
