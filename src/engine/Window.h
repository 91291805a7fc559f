#pragma once

#include "engine/Engine.h"
#include "engine/WindowWait.h"

#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace zq {

class Image;

/// Whether an OpenGL renderer string names a rasteriser that draws on the processor, as a machine without a GPU has.
[[nodiscard]] bool drawsOnProcessor(std::string_view glRenderer);

/// Whether an SDL render driver draws with OpenGL or OpenGL ES.
[[nodiscard]] bool isOpenGl(std::string_view driver);

/// Whether to put SDL's software renderer in place of the one that SDL makes by itself, of render driver `driver`,
/// which as an OpenGL one runs on `glRenderer`. `named` is the renderer that the player named, if any: it wins. A
/// software rasteriser draws every frame whole, on many threads, where the software renderer draws only what changed.
[[nodiscard]] bool prefersSoftware(std::string_view named, std::string_view driver, std::string_view glRenderer);

/// The desktop window and its events, or, headless, a picture in memory. Private to the engine.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const EngineOptions& options);

    [[nodiscard]] const std::shared_ptr<SDL_Renderer>& renderer() const { return renderer_; }
    /// The picture that the renderer draws on without a window; null with one.
    [[nodiscard]] SDL_Surface* screen() const { return screen_; }
    [[nodiscard]] Size pixelSize() const;
    void setIcon(const Image& icon);

    /// Hands the events that came to the input and the director, waiting at most `seconds` for the first. True when
    /// none came in all that time.
    bool pumpEvents(double seconds);

    void setClipboard(std::string_view text);
    [[nodiscard]] std::string clipboard() const;

private:
    void openWindow(const EngineOptions& options);
    /// False when there was none.
    bool takeEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void handleKey(const SDL_Event& event);
    [[nodiscard]] Vec2 toWorld(int x, int y) const;

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    /// Kept alive by the renderer.
    SDL_Surface* screen_ = nullptr;
    WindowWait wait_;
    std::string headlessClipboard_;
    Vec2 pointer_;
    bool foreground_ = true;
};

} // namespace zq
