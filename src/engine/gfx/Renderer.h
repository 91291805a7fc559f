#pragma once

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Image.h"

#include <functional>

struct SDL_Rect;

namespace zq {

class TurnedCopies;

/// Puts what a `Canvas` describes on SDL's renderer, with or without a GPU.
class Renderer {
public:
    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer);
    ~Renderer();

    /// A canvas on which `view` (y up) fills `pixels`.
    [[nodiscard]] Canvas canvas(Size view, Size pixels);
    void clear(Color color);
    void present();
    /// What `paint` draws on a clear picture of this size.
    [[nodiscard]] Image drawOffScreen(Size pixels, const std::function<void()>& paint);
    [[nodiscard]] const TurnedCopies& turnedCopies() const { return *turned_; }

private:
    friend struct Canvas;

    /// Sets the clip and the tint; null when there is nothing to draw.
    SDL_Texture* prepare(const Canvas& canvas, const Frame& frame);
    /// On the software renderer, a whole picture drawn smaller than it is comes from a copy at that size: shrinking
    /// it at every frame would cost more than all else that the frame draws.
    SDL_Texture* shrunk(const Canvas& canvas, const Frame& frame, int width, int height);
    /// On the software renderer, a turned sprite that has held still for a few frames comes from a copy turned once.
    /// False when there is none, and the sprite must be turned as it is drawn.
    bool drawTurned(const Canvas& canvas, const Frame& frame, const SDL_Rect& source, const SDL_Rect& place,
                    double degrees, bool flipX);
    static void tint(SDL_Texture* texture, const Canvas& canvas, const Frame& frame);
    void setClip(const Rect& clip);

    std::shared_ptr<SDL_Renderer> sdl_;
    bool software_;
    std::optional<Rect> clip_;
    std::unique_ptr<TurnedCopies> turned_;
};

} // namespace zq
