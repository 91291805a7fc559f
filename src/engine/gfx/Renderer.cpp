#include "engine/gfx/Renderer.h"

#include "engine/gfx/Sdl.h"
#include "engine/gfx/TurnedCopies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zq {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Rounds the edges, so that neighbours meet without a seam. The bias keeps halves from falling either way.
SDL_Rect snapped(const Rect& rect) {
    const auto snap = [](float edge) { return static_cast<int>(std::floor(std::clamp(edge, -1e6f, 1e6f) + 0.49f)); };
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.top()) - snap(rect.y)};
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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

} // namespace

Renderer::Renderer(std::shared_ptr<SDL_Renderer> renderer)
    : sdl_(std::move(renderer)), software_(isSoftware(sdl_.get())), turned_(std::make_unique<TurnedCopies>(sdl_)) {}

Renderer::~Renderer() = default;

Canvas Renderer::canvas(Size view, Size pixels) {
    const Vec2 density{pixels.width / view.width, pixels.height / view.height};
    return {*this, {density.x, 0, 0, -density.y, 0, pixels.height}, kWhite, Rect::of(pixels), density};
}

void Renderer::clear(Color color) {
    clip_.reset();
    SDL_RenderSetClipRect(sdl_.get(), nullptr);
    SDL_SetRenderDrawColor(sdl_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(sdl_.get());
}

void Renderer::present() {
    SDL_RenderPresent(sdl_.get());
    turned_->endFrame();
}

Image Renderer::drawOffScreen(Size pixels, const std::function<void()>& paint) {
    const SDL_Rect area = snapped(Rect::of(pixels));
    const TexturePtr target(
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
    if (!target || SDL_SetRenderTarget(sdl_.get(), target.get()) != 0)
        return {};
    clear(kClear);
    paint();
    Image image(area.w, area.h);
    SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), area.w * 4);
    SDL_SetRenderTarget(sdl_.get(), nullptr);

    // Blending on a clear ground has multiplied the colours by their alpha.
    std::for_each_n(image.data(), area.w * area.h, [](Color& pixel) {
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
    SDL_SetTextureColorMod(texture, canvas.tint.r, canvas.tint.g, canvas.tint.b);
    SDL_SetTextureAlphaMod(texture, canvas.tint.a);
    const bool solid = frame.texture->isOpaque() && canvas.tint.a == 255;
    SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Texture* Renderer::shrunk(const Canvas& canvas, const Frame& frame, int width, int height) {
    const Size whole = frame.texture->size();
    const bool smaller = width > 0 && height > 0 && width <= whole.width && height <= whole.height &&
                         (width < whole.width || height < whole.height);
    SDL_Texture* copy =
        software_ && smaller && frame.area == Rect::of(whole) ? frame.texture->shrunkTo(sdl_, width, height) : nullptr;
    if (!copy)
        return nullptr;
    // Making the copy may have moved the clip.
    clip_.reset();
    setClip(canvas.clip);
    tint(copy, canvas, frame);
    return copy;
}

bool Renderer::drawTurned(const Canvas& canvas, const Frame& frame, const SDL_Rect& source, const SDL_Rect& place,
                          double degrees, bool flipX) {
    SDL_Texture* texture = frame.texture->uploadTo(sdl_);
    const auto [copy, drew] = turned_->find(frame.texture, texture, source, place.w, place.h, degrees,
                                            flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    if (drew) {
        clip_.reset();
        setClip(canvas.clip);
        tint(texture, canvas, frame);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    if (!copy)
        return false;
    if (copy->texture) {
        SDL_SetTextureColorMod(copy->texture, canvas.tint.r, canvas.tint.g, canvas.tint.b);
        SDL_SetTextureAlphaMod(copy->texture, canvas.tint.a);
        const SDL_Rect whole{0, 0, copy->area.w, copy->area.h};
        const SDL_Rect to{place.x + copy->area.x, place.y + copy->area.y, copy->area.w, copy->area.h};
        SDL_RenderCopy(sdl_.get(), copy->texture, &whole, &to);
    }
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
    const Rect box = toPixels.apply(target);
    SDL_Texture* texture = box.intersects(clip) ? renderer.prepare(*this, frame) : nullptr;
    if (!texture)
        return;
    SDL_Renderer* sdl = renderer.sdl_.get();
    const SDL_Rect source = snapped(frame.area);
    const Transform& m = toPixels;

    if (m.b == 0 && m.c == 0) {
        const SDL_Rect place = snapped(box);
        const int flip = (flipX != (m.a < 0) ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0 ? SDL_FLIP_VERTICAL : 0);
        const SDL_Rect shrunkArea{0, 0, place.w, place.h};
        if (SDL_Texture* shrunk = flip == 0 ? renderer.shrunk(*this, frame, place.w, place.h) : nullptr)
            SDL_RenderCopy(sdl, shrunk, &shrunkArea, &place);
        else if (flip == 0)
            SDL_RenderCopy(sdl, texture, &source, &place);
        else
            SDL_RenderCopyEx(sdl, texture, &source, &place, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else if (renderer.software_) {
        // Its triangles are unfiltered; a rotated copy is smooth.
        const Size size{target.width * std::hypot(m.a, m.b), target.height * std::hypot(m.c, m.d)};
        const SDL_Rect place = snapped(Rect::around(box.center(), size));
        const bool mirrored = m.a * m.d - m.b * m.c > 0;
        const double degrees = std::atan2(m.c, -m.d) * 180 / kPi;
        const SDL_RendererFlip flip = flipX != mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (place.w > 1 && place.h > 1 && !renderer.drawTurned(*this, frame, source, place, degrees, flip != 0))
            SDL_RenderCopyEx(sdl, texture, &source, &place, degrees, nullptr, flip);
    } else {
        const Rect quad = flipX ? Rect{target.right(), target.y, -target.width, target.height} : target;
        const auto corner = [&](float u, float v) { return vertexAt(*this, frame, quad, u, v); };
        const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(sdl, texture, corners, 4, kTriangles, 6);
    }
}

void Canvas::drawSector(const Frame& frame, const Rect& target, float from, float to) const {
    if (to - from >= 1)
        return draw(frame, target);
    SDL_Texture* texture = to > from ? renderer.prepare(*this, frame) : nullptr;
    if (!texture)
        return;
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * kPi), -std::cos(turn * 2 * kPi)};
        const Vec2 edge = direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        return vertexAt(*this, frame, target, std::clamp(0.5f + edge.x, 0.f, 1.f), std::clamp(0.5f + edge.y, 0.f, 1.f));
    };
    std::vector<SDL_Vertex> fan;
    float start = from;
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.f}) {
        if (const float end = std::min(corner, to); end > start) {
            fan.insert(fan.end(), {vertexAt(*this, frame, target, 0.5f, 0.5f), onEdge(start), onEdge(end)});
            start = end;
        }
    }
    SDL_RenderGeometry(renderer.sdl_.get(), texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
}

void Canvas::fill(const Rect& target, Color color) const {
    const Color shade = color * tint;
    const SDL_Rect place = snapped(toPixels.apply(target).intersection(clip));
    if (shade.a == 0 || SDL_RectEmpty(&place))
        return;
    SDL_Renderer* sdl = renderer.sdl_.get();
    renderer.setClip(clip);
    SDL_SetRenderDrawBlendMode(sdl, shade.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, shade.r, shade.g, shade.b, shade.a);
    SDL_RenderFillRect(sdl, &place);
}

Canvas Canvas::clipped(const Rect& area) const {
    return {renderer, toPixels, tint, clip.intersection(toPixels.apply(area)), density};
}

} // namespace zq
