/*
 * Draws the scene through SDL. `Canvas` calls either go straight to the renderer or, on the
 * software renderer during `drawFrame`, are first recorded. The recorded list is compared with
 * that of the last frame, and only calls that touch a changed area are replayed, clipped to it. On
 * that renderer, scaled or turned sprites are written into the frame's own memory where it can be
 * reached, from stored copies if there are any; otherwise SDL draws them. Pixel coordinates count
 * y downward and design units upward, so an ordinary transform has a negative `d`.
 */
#include "engine/gfx/Renderer.h"

#include "engine/gfx/Sdl.h"
#include "engine/gfx/SizedCopies.h"
#include "engine/gfx/TurnedCopies.h"
#include "engine/gfx/Turning.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zq {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Rounds the edges, so that neighbours meet without a seam. The bias keeps halves from falling either way.
SDL_Rect snapped(const Rect& rect) {
    // Place and size both come from rounded edges: spans 0 to 10.4 and 10.4 to 20.8 become 0 to 10
    // and 10 to 21. An edge at 10.5 goes down to 10. The clamp keeps far-off values within what an
    // `int` holds.
    const auto snap = [](float edge) { return static_cast<int>(std::floor(std::clamp(edge, -1e6f, 1e6f) + 0.49f)); };
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.top()) - snap(rect.y)};
}

/// The vertex at a fraction (u to the right, v downward) of a frame drawn into `target`.
SDL_Vertex vertexAt(const Canvas& canvas, const Frame& frame, const Rect& target, float u, float v) {
    const Vec2 point = canvas.toPixels.apply(Vec2{target.x + u * target.width, target.top() - v * target.height});
    const Size texture = frame.texture->size();
    return {{point.x, point.y},
            {canvas.tint.r, canvas.tint.g, canvas.tint.b, canvas.tint.a},
            {(frame.area.x + u * frame.area.width) / texture.width,
             (frame.area.y + v * frame.area.height) / texture.height}};
}

/// The whole pixels that a rectangle of pixels reaches into, and `margin` more on each side.
Rect widened(const Rect& rect, float margin) {
    const float left = std::floor(rect.x - margin), bottom = std::floor(rect.y - margin);
    return {left, bottom, std::ceil(rect.right() + margin) - left, std::ceil(rect.top() + margin) - bottom};
}

Rect united(const Rect& one, const Rect& other) {
    if (one.empty())
        return other;
    if (other.empty())
        return one;
    const float left = std::min(one.x, other.x), bottom = std::min(one.y, other.y);
    return {left, bottom, std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom};
}

/// Where the software renderer puts a sprite that the transform turns: a rectangle as long as the mapped sides,
/// turned about the centre of the mapped box. Under an uneven scale it reaches past that box.
SDL_Rect turnedPlace(const Transform& m, const Rect& target) {
    const Size size{target.width * std::hypot(m.a, m.b), target.height * std::hypot(m.c, m.d)};
    return snapped(Rect::around(m.apply(target).center(), size));
}

double turnedDegrees(const Transform& m) {
    // The clockwise angle from the screen's up to the sprite's up, which the transform maps to (c,
    // d). With c = 1 and d = -1 it points to the upper right, at 45 degrees. Mirroring along x
    // leaves it alone, so `Canvas::draw` takes that from the determinant.
    return std::atan2(m.c, -m.d) * 180 / kPi;
}

/// The pixels that `frame` drawn into `target` may touch; `turns` when the engine would turn it itself.
Rect reachOf(bool turns, const Transform& m, const Rect& target, const Frame& frame) {
    // Too large a reach costs some redrawing; too small a one would leave old pixels on the
    // screen. So both the mapped box and the turned rectangle count.
    Rect reach = m.apply(target);
    if (turns && (m.b != 0 || m.c != 0)) {
        const SDL_Rect source = snapped(frame.area);
        const SDL_Rect turned = turnedReach(turnedPlace(m, target), turnedDegrees(m), source.w, source.h);
        reach = united(reach, {static_cast<float>(turned.x), static_cast<float>(turned.y), static_cast<float>(turned.w),
                               static_cast<float>(turned.h)});
    }
    // Edges rounded to whole pixels.
    return widened(reach, 2);
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

} // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer, SDL_Surface* screen)
    : sdl_(std::move(renderer)),
      screen_(screen),
      software_(isSoftware(sdl_.get())),
      turned_(std::make_unique<TurnedCopies>(sdl_)),
      premultiplied_(std::make_unique<PremultipliedParts>()),
      sized_(std::make_unique<SizedCopies>(sdl_)) {}

Renderer::~Renderer() = default;

// Design y runs up from the lower edge, pixel y down from the upper one. A view of 1280 by 720 on
// 1920 by 1080 pixels has density 1.5; design height 0 lands on row 1080 and 720 on row 0.
Canvas Renderer::canvas(Size view, Size pixels) {
    const Vec2 density{pixels.width / view.width, pixels.height / view.height};
    return {*this, {density.x, 0, 0, -density.y, 0, pixels.height}, kWhite, Rect::of(pixels), density};
}

void Renderer::clear(Color color) {
    // Forgets the remembered clip along with SDL's own; otherwise `setClip` would take an equal
    // clip for one already set.
    clip_.reset();
    SDL_RenderSetClipRect(sdl_.get(), nullptr);
    SDL_SetRenderDrawColor(sdl_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_.get());
}

void Renderer::present() {
    SDL_RenderPresent(sdl_.get());
    endFrame();
}

void Renderer::endFrame() {
    turned_->endFrame();
    premultiplied_->endFrame();
    sized_->endFrame();
}

// Floats are compared exactly: a false difference costs a redraw, a false match would leave old
// pixels on the screen. Comparing texture pointers is enough, because `drawn_` holds on to the
// last frame's textures and their addresses cannot be used again meanwhile. `box` and `cutSafe`
// are left out, as `record` derives them.
bool Renderer::Call::drawsAs(const Call& other) const {
    const auto sameTransform = [](const Transform& p, const Transform& q) {
        return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
    };
    return kind == other.kind && frame.texture == other.frame.texture && frame.area == other.frame.area &&
           target == other.target && sameTransform(toPixels, other.toPixels) && tint == other.tint &&
           clip == other.clip && density == other.density && flipX == other.flipX && from == other.from &&
           to == other.to && color == other.color;
}

// Runs the call through the same `Canvas` method that recorded it, so `recording_` must be off by
// now, or it would only be recorded again. The clip is narrowed to `within`, so that pixels
// outside it stay as they are.
void Renderer::Call::replay(Renderer& renderer, const Rect& within) const {
    const Canvas canvas{renderer, toPixels, tint, clip.intersection(within), density};
    switch (kind) {
    case Kind::Picture: return canvas.draw(frame, target, flipX);
    case Kind::Sector: return canvas.drawSector(frame, target, from, to);
    case Kind::Fill: return canvas.fill(target, color);
    }
}

Renderer::Call Renderer::callOn(const Canvas& canvas, Call::Kind kind, const Rect& target) {
    return {.kind = kind,
            .target = target,
            .toPixels = canvas.toPixels,
            .tint = canvas.tint,
            .clip = canvas.clip,
            .density = canvas.density};
}

void Renderer::record(Call call) {
    const Transform& m = call.toPixels;
    const bool upright = m.b == 0 && m.c == 0;
    // A picture or a whole sector may be turned.
    call.box = reachOf(software_ && call.kind != Call::Kind::Fill, m, call.target, call.frame)
                   .intersection(widened(call.clip, 1));
    if (call.box.empty())
        return;
    const bool flipped = call.flipX != (m.a < 0) || m.d > 0;
    const SDL_Rect place = snapped(m.apply(call.target));
    const SDL_Rect source = snapped(call.frame.area);
    // A plain copy at another size is scaled after the clip has cut it, which moves its pixels, unless it comes from a
    // copy at that size; the rest is drawn whole first, or pixel by pixel.
    const bool sameSize = place.w == source.w && place.h == source.h;
    const bool fromSizedCopy = call.kind == Call::Kind::Picture && upright && !flipped && !sameSize && call.frame &&
                               sizedCopy(call.frame, source, place.w, place.h);
    // Whether the edge of a changed area may cut through the call. A 64 by 64 frame drawn upright
    // at 64 by 64 may be cut; drawn at 96 by 96 without a copy, or as a sector, it may not, and
    // `changedAreas` then grows an area that touches it until the whole box is inside.
    call.cutSafe = call.kind == Call::Kind::Fill ||
                   (call.kind == Call::Kind::Picture && (!upright || flipped || sameSize || fromSizedCopy));
    calls_.push_back(std::move(call));
}

std::vector<Rect> Renderer::changedAreas(const Rect& screen) const {
    if (drawn_.empty() || drawnScreen_ != screen)
        return {screen};
    constexpr std::size_t kMostAreas = 8;
    const auto size = [](const Rect& area) { return area.width * area.height; };
    std::vector<Rect> changed;
    // Into the area that it grows least, unless it would grow by more than the box itself and there is room for one
    // more.
    const auto add = [&](const Rect& box) {
        if (box.empty())
            return;
        Rect* best = nullptr;
        float growth = 0;
        for (Rect& area : changed) {
            if (const float more = size(united(area, box)) - size(area); !best || more < growth) {
                best = &area;
                growth = more;
            }
        }
        // For a 10 by 10 box right beside an area of that size, the union grows by 100, no more
        // than the box, and they join. With 90 pixels between them it would grow by 1000, so the
        // box gets an area of its own, unless there are eight already.
        if (best && (growth <= size(box) || changed.size() >= kMostAreas))
            *best = united(*best, box);
        else
            changed.push_back(box);
    };

    // A call put in or taken out moves those after it: where the frames part, a call of one is looked for a little
    // further on in the other.
    constexpr std::size_t kLookAhead = 8;
    const auto found = [](const std::vector<Call>& in, std::size_t from, const Call& call) -> std::size_t {
        for (std::size_t k = 1; k <= kLookAhead && from + k < in.size(); ++k)
            if (in[from + k].drawsAs(call))
                return k;
        return 0;
    };
    std::size_t i = 0, j = 0;
    while (i < calls_.size() && j < drawn_.size()) {
        if (calls_[i].drawsAs(drawn_[j])) {
            ++i, ++j;
            continue;
        }
        // If the last frame was A B C and this one is A X B C, they part at X and B. B is found
        // one further on in the new list, so X was put in and only its box changes. When both
        // searches succeed, the shorter skip is taken.
        const std::size_t putIn = found(calls_, i, drawn_[j]), takenOut = found(drawn_, j, calls_[i]);
        if (putIn > 0 && (takenOut == 0 || putIn <= takenOut)) {
            for (const std::size_t end = i + putIn; i < end; ++i)
                add(calls_[i].box);
        } else if (takenOut > 0) {
            for (const std::size_t end = j + takenOut; j < end; ++j)
                add(drawn_[j].box);
        } else {
            // Neither is found nearby: the old box must be redrawn to wipe what was there, the new
            // one to show what is.
            add(drawn_[j++].box);
            add(calls_[i++].box);
        }
    }
    for (; i < calls_.size(); ++i)
        add(calls_[i].box);
    for (; j < drawn_.size(); ++j)
        add(drawn_[j].box);

    // What the clip must not cut is drawn whole; areas that overlap become one, so that no pixel is drawn twice.
    for (bool merged = true; merged;) {
        // Growth can bring an area into touch with another call or area, so the search starts
        // afresh until a pass changes nothing. It ends, since each pass that changes something has
        // an area take in a whole box or another area.
        merged = false;
        std::erase_if(changed, [&](const Rect& area) { return area.empty(); });
        for (std::size_t i = 0; i < changed.size() && !merged; ++i) {
            for (const Call& call : calls_) {
                if (!call.cutSafe && call.box.intersects(changed[i]) && !holds(changed[i], call.box)) {
                    changed[i] = united(changed[i], call.box);
                    merged = true;
                }
            }
            for (std::size_t j = i + 1; j < changed.size() && !merged; ++j) {
                if (changed[i].intersects(changed[j])) {
                    changed[i] = united(changed[i], changed[j]);
                    // Emptied, not erased, so that the indices of this pass stay valid; the next
                    // pass removes it.
                    changed[j] = {};
                    merged = true;
                }
            }
        }
    }
    // Not before the loop is done: an area already cut to the screen could not hold a box that
    // reaches past its edge, and the loop would not end.
    for (Rect& area : changed)
        area = area.intersection(screen);
    std::erase_if(changed, [&](const Rect& area) { return area.empty(); });
    return changed;
}

// `paint` runs once either way: straight onto the screen on a hardware renderer, into `calls_` on
// the software one. There the last frame's pixels are still in place, and only the changed areas
// are filled with `ground` and drawn again.
void Renderer::drawFrame(Color ground, const std::function<void()>& paint) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    if (!software_) {
        lastChange_ = screen;
        clear(ground);
        paint();
        return present();
    }

    calls_.clear();
    recording_ = true;
    paint();
    recording_ = false;
    std::vector<Rect> changed = changedAreas(screen);
    // Drawing most of the screen in parts would save little.
    constexpr float kMostOfTheScreen = 0.6f;
    float area = 0;
    for (const Rect& part : changed)
        area += part.width * part.height;
    if (area > kMostOfTheScreen * screen.width * screen.height)
        changed = {screen};

    lastChange_ = {};
    turnedPixels_ = 0;
    std::vector<SDL_Rect> shown;
    for (const Rect& part : changed) {
        if (part == screen) {
            clear(ground);
        } else {
            // Without blending, the ground replaces the old pixels whatever its alpha. The area's
            // edges are whole pixels, from `widened`, so the fill, the clip and the part sent to
            // the window agree.
            setClip(part);
            SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_.get(), ground.r, ground.g, ground.b, ground.a);
            SDL_RenderFillRect(sdl_.get(), &shown.emplace_back(snapped(part)));
        }
        lastChange_ = united(lastChange_, part);
    }
    // The areas do not overlap, so each call may be drawn into all of its areas before the next.
    for (const Call& call : calls_)
        for (const Rect& part : changed)
            if (call.box.intersects(part))
                call.replay(*this, part);
    lastTurnedPixels_ = turnedPixels_;

    if (changed == std::vector{screen}) {
        present();
    } else if (!shown.empty()) {
        // SDL may still hold drawing commands in its queue; they must reach the surface before its
        // parts are copied to the window. When no area has changed, neither this nor `endFrame`
        // happens, so a still scene does not age the stored copies.
        SDL_RenderFlush(sdl_.get());
        if (SDL_Window* window = SDL_RenderGetWindow(sdl_.get()))
            SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size()));
        endFrame();
    }
    drawn_ = std::move(calls_);
    drawnScreen_ = screen;
}

std::size_t Renderer::turnedCopyCount() const {
    return turned_->count();
}

Image Renderer::readScreen() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    Image image(width, height);
    SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), width * 4);
    return image;
}

Image Renderer::drawnWhole(Color ground, const std::function<void()>& paint) {
    Image shown = readScreen();
    const bool useTurned = std::exchange(useTurned_, false);
    clear(ground);
    paint();
    Image whole = readScreen();
    useTurned_ = useTurned;

    // The earlier picture goes back pixel for pixel, because `drawn_` still describes it and the
    // next `drawFrame` on the software renderer redraws only what differs from that.
    const TexturePtr back(
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, shown.width(), shown.height()));
    if (back) {
        SDL_UpdateTexture(back.get(), nullptr, shown.data(), shown.width() * 4);
        SDL_SetTextureBlendMode(back.get(), SDL_BLENDMODE_NONE);
        clip_.reset();
        SDL_RenderSetClipRect(sdl_.get(), nullptr);
        SDL_RenderCopy(sdl_.get(), back.get(), nullptr, nullptr);
        SDL_RenderFlush(sdl_.get());
    }
    return whole;
}

Image Renderer::drawOffScreen(Size pixels, const std::function<void()>& paint) {
    const SDL_Rect area = snapped(Rect::of(pixels));
    const TexturePtr target(
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
    if (!target || SDL_SetRenderTarget(sdl_.get(), target.get()) != 0)
        return {};
    clear(kClear);
    // With a render target set, `reachableFrame` gives null, so sprites and fills go through SDL
    // and land in the target, not in the window's memory.
    paint();
    Image image(area.w, area.h);
    SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), area.w * 4);
    SDL_SetRenderTarget(sdl_.get(), nullptr);

    // Blending on a clear ground has multiplied the colours by their alpha.
    std::for_each_n(image.data(), area.w * area.h, [](Color& pixel) {
        // White at half cover, stored as 128 at alpha 128, becomes 255 again. Alpha 0 is skipped,
        // as it cannot be divided by; the `min` catches rounding, as 129 at alpha 128 would give
        // 256.
        if (pixel.a > 0 && pixel.a < 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
    });
    return image;
}

SDL_Texture* Renderer::prepare(const Canvas& canvas, const Frame& frame) {
    SDL_Texture* texture = frame && canvas.tint.a > 0 ? frame.texture->uploadTo(sdl_) : nullptr;
    if (!texture)
        return nullptr;
    setClip(canvas.clip);
    tint(texture, canvas, frame);
    return texture;
}

void Renderer::tint(SDL_Texture* texture, const Canvas& canvas, const Frame& frame) {
    // These settings stay with the texture, which other sprites may share, so they are set anew
    // before each draw. An opaque picture under a full tint alpha needs no blending.
    SDL_SetTextureColorMod(texture, canvas.tint.r, canvas.tint.g, canvas.tint.b);
    SDL_SetTextureAlphaMod(texture, canvas.tint.a);
    const bool solid = frame.texture->isOpaque() && canvas.tint.a == 255;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Texture* Renderer::sizedCopy(const Frame& frame, const SDL_Rect& source, int width, int height) {
    // A copy is of use only where the engine can write the frame itself, since `drawSized` puts it
    // there without SDL's drawing calls.
    if (!software_ || width <= 0 || height <= 0 || !reachableFrame())
        return nullptr;
    return sized_->find(frame.texture, source, width, height).texture;
}

SDL_Surface* Renderer::reachableFrame() const {
    if (!software_ || SDL_GetRenderTarget(sdl_.get()))
        return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(sdl_.get());
    // Without a window, the frame is the surface given at construction. The engine writes pixels
    // as whole words with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; for another
    // layout, or a surface that needs locking, the callers fall back on SDL.
    SDL_Surface* frame = window ? SDL_GetWindowSurface(window) : screen_;
    const bool fits = frame && !SDL_MUSTLOCK(frame) && frame->format->BytesPerPixel == kPixelBytes &&
                      frame->format->Rmask == 0xff0000 && frame->format->Gmask == 0xff00 &&
                      frame->format->Bmask == 0xff;
    return fits ? frame : nullptr;
}

SDL_Surface* Renderer::framePixels() {
    SDL_Surface* const frame = reachableFrame();
    // Flushing first keeps the order: what SDL has queued would otherwise come out later, over the
    // pixels that the engine writes now.
    if (frame)
        SDL_RenderFlush(sdl_.get());
    return frame;
}

// Returns false when the frame or the texture cannot be reached, and `draw` then leaves the sprite
// to SDL. The tint is applied while drawing and is no part of what `find` looks up, so a sprite
// that fades can keep its copy.
bool Renderer::drawSized(const Canvas& canvas, const Frame& frame, const SDL_Rect& source, const SDL_Rect& place) {
    SDL_Surface* const screen = framePixels();
    SDL_Texture* const texture = screen ? frame.texture->uploadTo(sdl_) : nullptr;
    if (!texture)
        return false;
    const bool opaque = frame.texture->isOpaque();
    const SDL_Rect clip = snapped(canvas.clip);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_Texture* const copy = sized_->find(frame.texture, source, place.w, place.h).texture) {
        if (SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0)
            return false;
        drawPremultiplied(static_cast<const Uint32*>(pixels), pitch / static_cast<int>(kPixelBytes), place, clip,
                          screen, opaque, canvas.tint);
        SDL_UnlockTexture(copy);
        return true;
    }
    // Scaled whole as a copy would be, so that it looks the same before its copy is made, and after.
    std::vector<std::uint32_t> scaled(static_cast<std::size_t>(place.w) * place.h);
    if (!SizedCopies::scale(texture, opaque, source, place.w, place.h, {scaled.data(), place.w}))
        return false;
    drawPremultiplied(scaled.data(), place.w, place, clip, screen, opaque, canvas.tint);
    return true;
}

bool Renderer::drawTurned(const Canvas& canvas, const Frame& frame, const SDL_Rect& source, const SDL_Rect& place,
                          double degrees, bool flipX) {
    SDL_Surface* const screen = framePixels();
    SDL_Texture* const texture = frame.texture->uploadTo(sdl_);
    if (!screen || !texture)
        return false;
    const SDL_Rect clip = snapped(canvas.clip);
    void* pixels = nullptr;
    int pitch = 0;
    if (useTurned_) {
        // The position is not part of the search, so a sprite that only moves can use its copy
        // again; `area` places the copy relative to `place`, which turned corners can overstep.
        // The tint does take part, and so is not applied a second time when the copy is drawn.
        const auto [copy, made] =
            turned_->find(frame.texture, texture, source, place.w, place.h, degrees, flipX, canvas.tint);
        turnedPixels_ += made ? place.w * place.h : 0;
        if (copy && copy->texture && SDL_LockTexture(copy->texture, nullptr, &pixels, &pitch) == 0) {
            const SDL_Rect& area = copy->area;
            drawPremultiplied(static_cast<const Uint32*>(pixels), pitch / static_cast<int>(kPixelBytes),
                              {place.x + area.x, place.y + area.y, area.w, area.h}, clip, screen);
            SDL_UnlockTexture(copy->texture);
        }
        if (copy)
            return true;
    }
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return false;
    Turning turning{.from = static_cast<const Uint32*>(pixels),
                    .fromPitch = pitch / static_cast<int>(kPixelBytes),
                    .part = source,
                    .opaque = frame.texture->isOpaque(),
                    .place = place,
                    .degrees = degrees,
                    .flipX = flipX,
                    .tint = canvas.tint};
    // The premultiplied pixels hold `source` alone, row after row without gaps, so the pitch
    // becomes its width and the part starts at (0, 0).
    if (!turning.opaque) {
        turning.from = premultiplied_->find(frame.texture, source, turning.from, turning.fromPitch);
        turning.fromPitch = source.w;
        turning.part = {0, 0, source.w, source.h};
        turning.premultiplied = true;
    }
    turnedPixels_ += turning.drawOver(clip, screen);
    SDL_UnlockTexture(texture);
    return true;
}

void Renderer::setClip(const Rect& clip) {
    if (clip_ == clip)
        return;
    clip_ = clip;
    const SDL_Rect area = snapped(clip);
    SDL_RenderSetClipRect(sdl_.get(), &area);
}

void Canvas::draw(const Frame& frame, const Rect& target, bool flipX) const {
    if (renderer.recording_) {
        Renderer::Call call = Renderer::callOn(*this, Renderer::Call::Kind::Picture, target);
        call.frame = frame;
        call.flipX = flipX;
        return renderer.record(call);
    }
    if (!frame || !reachOf(renderer.software_, toPixels, target, frame).intersects(clip))
        return;
    SDL_Renderer* sdl = renderer.sdl_.get();
    const SDL_Rect source = snapped(frame.area);
    const Transform& m = toPixels;
    const SDL_Rect place = snapped(toPixels.apply(target));
    // `flipX` and a mirroring transform cancel out. A positive `d` turns the picture upside down,
    // as pixel y counts downward.
    const int flip = (flipX != (m.a < 0) ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0 ? SDL_FLIP_VERTICAL : 0);
    const bool upright = m.b == 0 && m.c == 0;
    const bool sameSize = place.w == source.w && place.h == source.h;
    // On the software renderer, the engine puts a sprite drawn at another size over the frame itself.
    if (upright && flip == 0 && !sameSize && tint.a > 0 && place.w > 0 && place.h > 0 && renderer.software_ &&
        renderer.drawSized(*this, frame, source, place))
        return;
    SDL_Texture* const texture = renderer.prepare(*this, frame);
    if (!texture)
        return;

    if (upright) {
        if (flip == 0)
            SDL_RenderCopy(sdl, texture, &source, &place);
        else
            SDL_RenderCopyEx(sdl, texture, &source, &place, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else if (renderer.software_) {
        // Its triangles are unfiltered; a rotated copy is smooth.
        const SDL_Rect turnedAt = turnedPlace(m, target);
        // An ordinary transform has a negative determinant because of the downward y: a = 2 and d
        // = -2 give -4. A positive one therefore mirrors.
        const bool mirrored = m.a * m.d - m.b * m.c > 0;
        const double degrees = turnedDegrees(m);
        const SDL_RendererFlip turnedFlip = flipX != mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        if (turnedAt.w > 1 && turnedAt.h > 1 &&
            !renderer.drawTurned(*this, frame, source, turnedAt, degrees, turnedFlip != 0)) {
            // `prepare` may have switched blending off for an opaque picture, but once turned, its
            // smoothed edges need it.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyEx(sdl, texture, &source, &turnedAt, degrees, nullptr, turnedFlip);
        }
    } else {
        // A negative width starts at the right edge and runs left, which mirrors the corners while
        // the picture's own coordinates stay as they are.
        const Rect quad = flipX ? Rect{target.right(), target.y, -target.width, target.height} : target;
        const auto corner = [&](float u, float v) { return vertexAt(*this, frame, quad, u, v); };
        const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, texture, corners, 4, kTriangles, 6);
    }
}

void Canvas::drawSector(const Frame& frame, const Rect& target, float from, float to) const {
    if (renderer.recording_) {
        Renderer::Call call = Renderer::callOn(*this, Renderer::Call::Kind::Sector, target);
        call.frame = frame;
        call.from = from;
        call.to = to;
        return renderer.record(call);
    }
    if (to - from >= 1)
        return draw(frame, target);
    SDL_Texture* texture = to > from ? renderer.prepare(*this, frame) : nullptr;
    if (!texture)
        return;
    const auto onEdge = [&](float turn) {
        // Scaled so that its longer side is 0.5, the direction ends on the edge of the unit
        // square: turn 0 gives (0.5, 0), the middle of the top, and 0.125 gives (1, 0), the upper
        // right corner. The clamp takes off rounding errors.
        const Vec2 direction{std::sin(turn * 2 * kPi), -std::cos(turn * 2 * kPi)};
        const Vec2 edge = direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        return vertexAt(*this, frame, target, std::clamp(0.5f + edge.x, 0.f, 1.f), std::clamp(0.5f + edge.y, 0.f, 1.f));
    };
    std::vector<SDL_Vertex> fan;
    float start = from;
    // Corners lie at odd eighths of a turn. A triangle that spanned one would cut it off, so the
    // sector is split there: 0 to 0.25 gives triangles from 0 to 0.125 and from 0.125 to 0.25.
    // What lies past 1 is not drawn.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.f}) {
        if (const float end = std::min(corner, to); end > start) {
            fan.insert(fan.end(), {vertexAt(*this, frame, target, 0.5f, 0.5f), onEdge(start), onEdge(end)});
            start = end;
        }
    }
    SDL_RenderGeometry(renderer.sdl_.get(), texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void Canvas::fill(const Rect& target, Color color) const {
    if (renderer.recording_) {
        Renderer::Call call = Renderer::callOn(*this, Renderer::Call::Kind::Fill, target);
        call.color = color;
        return renderer.record(call);
    }
    const Color shade = color * tint;
    const SDL_Rect place = snapped(toPixels.apply(target).intersection(clip));
    if (shade.a == 0 || SDL_RectEmpty(&place))
        return;
    // SDL blends a colour over a rectangle a pixel at a time.
    if (shade.a < 255) {
        if (SDL_Surface* const frame = renderer.framePixels())
            return fillOver(place, shade, frame);
    }
    SDL_Renderer* sdl = renderer.sdl_.get();
    // `place` is already cut to the clip, but a narrower one from an earlier call may still be in
    // force.
    renderer.setClip(clip);
    SDL_SetRenderDrawBlendMode(sdl, shade.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, shade.r, shade.g, shade.b, shade.a);
    SDL_RenderFillRect(sdl, &place);
}

Canvas Canvas::clipped(const Rect& area) const {
    // The area is mapped as a box, so under a turn the clip is the upright box round it.
    // Intersecting means that a nested clip can only narrow the one it starts from.
    return {renderer, toPixels, tint, clip.intersection(toPixels.apply(area)), density};
}

} // namespace zq
