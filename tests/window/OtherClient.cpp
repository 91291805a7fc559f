/*
 * Sends an X11 client message from a second connection on its own thread; without an X11 window
 * the returned thread is not joinable.
 */
#include "OtherClient.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace zq {

std::thread messageLater(SDL_Window* window, std::chrono::milliseconds delay) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return std::thread([target = info.info.x11.window, delay] {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        std::this_thread::sleep_for(delay);
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = target;
        message.xclient.format = 32;
        XSendEvent(display, target, False, NoEventMask, &message);
        // Closing also flushes the event, which may until then sit in this connection's output
        // buffer.
        XCloseDisplay(display);
    });
}

} // namespace zq
