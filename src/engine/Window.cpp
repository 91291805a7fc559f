#include "engine/Window.h"

#include "engine/core/Log.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sdl.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <SDL_syswm.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <dlfcn.h>
#include <stdexcept>

namespace zq {
namespace {

std::optional<Key> keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_a: return key.mod & KMOD_CTRL ? std::optional(Key::SelectAll) : std::nullopt;
    default: return std::nullopt;
    }
}

void startVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL would run unseen on its off-screen driver, after other drivers have printed their woes.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (!hasDisplay || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open a window on");
}

constexpr Uint32 kRendererFlags = SDL_RENDERER_PRESENTVSYNC;

int driverIndex(std::string_view name) {
    SDL_RendererInfo info{};
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index)
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == name)
            return index;
    return -1;
}

std::string_view nameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

/// What the OpenGL renderer string says of the context of an OpenGL renderer; empty for any other renderer.
std::string glRendererOf(SDL_Renderer* renderer) {
    if (!isOpenGl(nameOf(renderer)))
        return {};
    // The string is the current context's. Binding a texture makes the renderer's own context current, whatever
    // SDL did meanwhile.
    const TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    if (!texture || SDL_GL_BindTexture(texture.get(), nullptr, nullptr) != 0)
        return {};
    // GL_RENDERER, which OpenGL and OpenGL ES share; the header that names it would bring all of OpenGL.
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    std::string name = text ? reinterpret_cast<const char*>(text) : "";
    SDL_GL_UnbindTexture(texture.get());
    return name;
}

/// Whether the window's X server may let OpenGL draw on a GPU: it offers direct rendering, Mesa's or NVIDIA's. One
/// that offers neither (a virtual or a remote display) leaves OpenGL to a rasteriser on the processor. True where it
/// cannot be told.
bool mayReachGpu(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // From the library that SDL has loaded, without linking it here.
    void* const x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = x11 ? reinterpret_cast<QueryExtension>(::dlsym(x11, "XQueryExtension")) : nullptr;
    const bool may = !query || std::ranges::any_of(std::array{"DRI3", "DRI2", "NV-GLX"}, [&](const char* name) {
        int opcode = 0, event = 0, error = 0;
        return query(info.info.x11.display, name, &opcode, &event, &error) != 0;
    });
    if (x11)
        ::dlclose(x11);
    return may;
#else
    (void)window;
    return true;
#endif
}

} // namespace

bool isOpenGl(std::string_view driver) {
    // "opengl", and "opengles2" and "opengles" where a GPU speaks only OpenGL ES.
    return driver.starts_with("opengl");
}

bool drawsOnProcessor(std::string_view glRenderer) {
    // Mesa's (also under a Vulkan-on-OpenGL layer), Google's, Apple's, Microsoft's, and old Mesa's X11 and swrast.
    static constexpr std::array kRasterisers{
        "llvmpipe",          "softpipe",    "swiftshader",         "software rasterizer",
        "software renderer", "gdi generic", "basic render driver", "swrast",
        "mesa x11"};
    std::string lower(glRenderer);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kRasterisers, [&](std::string_view name) { return lower.find(name) != lower.npos; });
}

bool prefersSoftware(std::string_view named, std::string_view driver, std::string_view glRenderer) {
    return named.empty() && isOpenGl(driver) && drawsOnProcessor(glRenderer);
}

Window::Window(const EngineOptions& options) {
    if (!options.headless) {
        openWindow(options);
    } else if (const std::shared_ptr<SDL_Surface> surface(
                   SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(options.frameSize.width),
                                                  static_cast<int>(options.frameSize.height), 32,
                                                  SDL_PIXELFORMAT_RGB888),
                   SDL_FreeSurface);
               surface) {
        renderer_.reset(SDL_CreateSoftwareRenderer(surface.get()),
                        [surface](SDL_Renderer* done) { SDL_DestroyRenderer(done); });
        screen_ = surface.get();
    }
    if (!renderer_)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
}

void Window::openWindow(const EngineOptions& options) {
    startVideo();
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.frameSize.width),
                                   static_cast<int>(options.frameSize.height),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  [](SDL_Window* done) {
                      SDL_DestroyWindow(done);
                      SDL_QuitSubSystem(SDL_INIT_VIDEO);
                  });
    if (!window_)
        return;
    SDL_SetWindowMinimumSize(window_.get(), 640, 360);
    wait_ = WindowWait(window_.get());
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const std::string_view named = hint ? hint : "";
    // SDL tries the GPU's drivers first and its software renderer last, or the one that the player names first. An
    // OpenGL library, once loaded, stays loaded with all that it holds, also when its renderer is not kept: where
    // OpenGL cannot reach a GPU, it is not tried.
    SDL_Renderer* made = nullptr;
    std::string why;
    if (named.empty() && !mayReachGpu(window_.get())) {
        made = SDL_CreateRenderer(window_.get(), driverIndex("software"), kRendererFlags);
        why = ", as the display gives OpenGL no GPU";
    }
    if (!made) {
        made = SDL_CreateRenderer(window_.get(), -1, kRendererFlags);
        const std::string gl = made ? glRendererOf(made) : "";
        why = gl.empty() ? "" : fmt::format(", on {}", gl);
        if (prefersSoftware(named, nameOf(made), gl)) {
            // Its context goes with it; the software renderer then draws on the window's own surface.
            SDL_DestroyRenderer(made);
            made = SDL_CreateRenderer(window_.get(), driverIndex("software"), kRendererFlags);
            if (made)
                why = fmt::format(", as OpenGL would run on {}", gl);
            else
                made = SDL_CreateRenderer(window_.get(), -1, kRendererFlags);
        }
    }
    if (made)
        logInfo("drawing on SDL's {} renderer{}", nameOf(made), why);
    renderer_.reset(made, [window = window_](SDL_Renderer* done) { SDL_DestroyRenderer(done); });
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::setIcon(const Image& icon) {
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(icon.data()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::setClipboard(std::string_view text) {
    headlessClipboard_ = text;
    if (window_)
        SDL_SetClipboardText(std::exchange(headlessClipboard_, {}).c_str());
}

std::string Window::clipboard() const {
    if (!window_)
        return headlessClipboard_;
    const std::unique_ptr<char, FreeWith<SDL_free>> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

Vec2 Window::toWorld(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const Size visible = director().visibleSize();
    return {x * visible.width / width, (height - y) * visible.height / height};
}

bool Window::pumpEvents(double seconds) {
    if (takeEvents())
        return false;
    if (!wait_.wait(seconds))
        return true;
    takeEvents();
    return false;
}

bool Window::takeEvents() {
    if (!window_)
        return false;
    // One look at the display for all that is queued, not one for each event as SDL_PollEvent takes.
    SDL_PumpEvents();
    bool any = false;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; any = true)
        handle(event);
    return any;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return director().end();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return input().move(pointer_ = toWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        pointer_ = toWorld(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? input().press(pointer_) : input().release(pointer_);
    case SDL_MOUSEWHEEL: return input().wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
    case SDL_TEXTINPUT: return input().type(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    default: return;
    }
}

void Window::handleKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL))
        input().type(clipboard());
    else if (const auto key = keyOf(symbol))
        down ? input().keyDown(*key) : input().keyUp(*key);
}

void Window::handleWindowEvent(int kind) {
    const auto setForeground = [this](bool foreground) {
        if (std::exchange(foreground_, foreground) != foreground)
            engine().foregroundChanged.emit(foreground);
    };
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        // What the window showed may be gone.
        zq::renderer().repaintAll();
        return director().setFrameSize(pixelSize());
    case SDL_WINDOWEVENT_MINIMIZED: input().cancelTouch(); return setForeground(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setForeground(true);
    default: return;
    }
}

} // namespace zq
