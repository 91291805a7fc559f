#pragma once

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Image.h"

#include <functional>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace zq {

class PremultipliedParts;
class SizedCopies;
class TurnedCopies;

/// Puts what a `Canvas` describes on SDL's renderer, with or without a GPU.
class Renderer {
public:
    /// `screen` is the picture that a software renderer without a window draws on.
    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* screen = nullptr);
    ~Renderer();

    /// A canvas on which `view` (y up) fills `pixels`.
    [[nodiscard]] Canvas canvas(Size view, Size pixels);
    void clear(Color color);
    void present();
    /// Draws and shows what `paint` draws on canvases of this renderer, on a ground of `ground`. A software renderer's
    /// screen keeps its pixels, so there only what differs from the frame before is drawn and shown again.
    void drawFrame(Color ground, const std::function<void()>& paint);
    /// Has the next frame drawn whole, as after the window lost what it showed.
    void repaintAll() { drawn_.clear(); }
    /// What `paint` draws on a clear picture of this size.
    [[nodiscard]] Image drawOffScreen(Size pixels, const std::function<void()>& paint);
    /// The pixels on the screen as they are.
    [[nodiscard]] Image readScreen();
    /// The pixels of what `paint` draws on a ground of `ground`, drawn whole and with every turned sprite turned as it
    /// is drawn. The screen, the last frame and the turned copies stay as they were: the next frame is drawn in part
    /// as if this had not been drawn.
    [[nodiscard]] Image drawnWhole(Color ground, const std::function<void()>& paint);
    /// Around the pixels that the last frame drew again.
    [[nodiscard]] const Rect& lastChange() const { return lastChange_; }
    [[nodiscard]] const TurnedCopies& turnedCopies() const { return *turned_; }
    [[nodiscard]] std::size_t turnedCopyCount() const;
    [[nodiscard]] const SizedCopies& sizedCopies() const { return *sized_; }
    /// How many pixels of turned sprites the last frame worked out, not counting those drawn from turned copies.
    [[nodiscard]] long lastTurnedPixels() const { return lastTurnedPixels_; }
    /// Whether turned sprites may come from turned copies; with false, each is turned as it is drawn.
    void useTurnedCopies(bool use) { useTurned_ = use; }

private:
    friend struct Canvas;

    /// One drawing call of a frame, kept to tell what the next frame changes.
    struct Call {
        enum class Kind : std::uint8_t { Picture, Sector, Fill };

        Kind kind;
        Frame frame;
        Rect target;
        Transform toPixels;
        Color tint;
        Rect clip;
        Vec2 density;
        bool flipX = false;
        float from = 0, to = 0;
        Color color;
        /// The pixels that it may touch, and whether they come out the same wherever a clip cuts it.
        Rect box;
        bool cutSafe = false;

        [[nodiscard]] bool drawsAs(const Call& other) const;
        void replay(Renderer& renderer, const Rect& within) const;
    };

    /// A call of this kind with what the canvas gives every call.
    [[nodiscard]] static Call callOn(const Canvas& canvas, Call::Kind kind, const Rect& target);
    void record(Call call);
    /// The pixels whose drawing this frame changes, in a few areas that do not overlap; the whole screen when there
    /// was no frame before.
    [[nodiscard]] std::vector<Rect> changedAreas(const Rect& screen) const;

    /// Sets the clip and the tint; null when there is nothing to draw. Whatever the call draws from is made first.
    SDL_Texture* prepare(const Canvas& canvas, const Frame& frame);
    /// On the software renderer, an upright sprite drawn at another size than its pixels' comes from a copy at that
    /// size once it holds its size: scaling it at every frame would cost more than all else that the frame draws, and
    /// only the copy may be cut by the areas of a frame drawn in part. Made if it is due; null when there is none.
    SDL_Texture* sizedCopy(const Frame& frame, const SDL_Rect& source, int width, int height);
    /// Puts an upright sprite drawn at another size than its pixels' over the frame's pixels, premultiplied and from
    /// its copy at that size where it has one; false when the engine cannot reach those pixels.
    bool drawSized(const Canvas& canvas, const Frame& frame, const SDL_Rect& source, const SDL_Rect& place);
    void endFrame();
    /// The pixels of the frame, when the engine may draw into them itself: on the software renderer, on the screen.
    [[nodiscard]] SDL_Surface* reachableFrame() const;
    /// The same, with what SDL has been asked to draw landed there first.
    SDL_Surface* framePixels();
    /// On the software renderer the engine turns sprites itself, into the frame's pixels: one that has held still for
    /// a few frames comes from a copy turned once, and the rest are turned where the clip lets them. False when SDL
    /// must turn it as it is drawn.
    bool drawTurned(const Canvas& canvas, const Frame& frame, const SDL_Rect& source, const SDL_Rect& place,
                    double degrees, bool flipX);
    static void tint(SDL_Texture* texture, const Canvas& canvas, const Frame& frame);
    void setClip(const Rect& clip);

    std::shared_ptr<SDL_Renderer> sdl_;
    SDL_Surface* screen_;
    bool software_;
    std::optional<Rect> clip_;
    std::unique_ptr<TurnedCopies> turned_;
    std::unique_ptr<PremultipliedParts> premultiplied_;
    std::unique_ptr<SizedCopies> sized_;
    long turnedPixels_ = 0;
    long lastTurnedPixels_ = 0;
    bool recording_ = false;
    std::vector<Call> calls_;
    /// The last frame on the screen; empty when the screen must be drawn whole.
    std::vector<Call> drawn_;
    Rect drawnScreen_;
    Rect lastChange_;
    bool useTurned_ = true;
};

/// The engine's renderer.
Renderer& renderer();

} // namespace zq
