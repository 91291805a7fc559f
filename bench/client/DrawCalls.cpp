/*
 * Captures the SDL drawing calls that a frame makes on the screen and turns them into two
 * functions that replay them. The linker's wrap option routes the SDL names to the __wrap_
 * functions, which pack their arguments into a Call and hand it to intercept. That notes the
 * drawing state while `recording` points at a list, and performs the real call either way.
 * recordDrawCalls sets this pointer around the frame, then builds one replay from the calls as
 * they were and one from their Cheap forms. The pointer is a plain global, so recordings must not
 * nest or run on several threads.
 */
#include "DrawCalls.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// One drawing call with its arguments copied, as the caller's rectangles and vertices may be gone
// by the replay. The texture is only pointed at and must outlive the call.
struct Call {
    enum class Kind { Copy, CopyEx, Geometry, Fill };

    Kind kind;
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_Rect from{}, to{};
    double degrees = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // The corners in drawing order, with any indices already resolved.
    std::vector<SDL_Vertex> fan;
    // The state SDL keeps outside the arguments. intercept fills it in only while recording;
    // perform does not read it.
    SDL_Rect clip{};
    SDL_Color color{};
    SDL_BlendMode blend{};
};

constinit std::vector<Call>* recording = nullptr;

extern "C" {
// Under the wrap option these names reach SDL itself. Calling the plain names here would lead back
// into the wrappers without end.
decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderCopyEx) __real_SDL_RenderCopyEx;
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;
}

int perform(const Call& call) {
    switch (call.kind) {
    case Call::Kind::Copy: return __real_SDL_RenderCopy(call.renderer, call.texture, &call.from, &call.to);
    case Call::Kind::CopyEx:
        // The null centre turns the sprite about the middle of `to`, as boundsOf assumes.
        return __real_SDL_RenderCopyEx(call.renderer, call.texture, &call.from, &call.to, call.degrees, nullptr,
                                       call.flip);
    case Call::Kind::Geometry:
        // The software renderer is given no indices.
        return __real_SDL_RenderGeometry(call.renderer, call.texture, call.fan.data(), std::ssize(call.fan), nullptr,
                                         0);
    case Call::Kind::Fill: return __real_SDL_RenderFillRect(call.renderer, &call.to);
    }
    return -1;
}

void setState(const Call& call) {
    SDL_RenderSetClipRect(call.renderer, &call.clip);
    // SDL takes tint and blending from the texture where there is one, and from the renderer's
    // draw colour otherwise; intercept reads them by the same split.
    if (call.texture) {
        SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
        SDL_SetTextureAlphaMod(call.texture, call.color.a);
        SDL_SetTextureBlendMode(call.texture, call.blend);
    } else {
        SDL_SetRenderDrawColor(call.renderer, call.color.r, call.color.g, call.color.b, call.color.a);
        SDL_SetRenderDrawBlendMode(call.renderer, call.blend);
    }
}

int intercept(Call call) {
    // Calls on an off-screen target are performed but not kept: replay draws on the screen, where
    // they would not belong.
    if (recording && !SDL_GetRenderTarget(call.renderer)) {
        auto& [r, g, b, a] = call.color;
        SDL_RenderGetClipRect(call.renderer, &call.clip);
        if (call.texture) {
            SDL_GetTextureColorMod(call.texture, &r, &g, &b);
            SDL_GetTextureAlphaMod(call.texture, &a);
            SDL_GetTextureBlendMode(call.texture, &call.blend);
        } else {
            SDL_GetRenderDrawColor(call.renderer, &r, &g, &b, &a);
            SDL_GetRenderDrawBlendMode(call.renderer, &call.blend);
        }
        // Kept as a copy, since the call is still to be performed below.
        recording->push_back(call);
    }
    return perform(call);
}

/// The pixels that a call covers.
SDL_Rect boundsOf(const Call& call) {
    if (call.kind == Call::Kind::CopyEx) {
        // The upright box around the turned rectangle, with the same middle. A 100x40 sprite at x
        // = 200 turned by 30 degrees needs 86.6 + 20 = 107 by 50 + 34.6 = 85 pixels, and its box
        // starts at x = 200 + (100 - 107) / 2 = 197.
        const double turn = call.degrees * M_PI / 180;
        const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
        const int width = static_cast<int>(std::ceil(call.to.w * c + call.to.h * s));
        const int height = static_cast<int>(std::ceil(call.to.w * s + call.to.h * c));
        return {call.to.x + (call.to.w - width) / 2, call.to.y + (call.to.h - height) / 2, width, height};
    }
    if (call.kind == Call::Kind::Geometry && !call.fan.empty()) {
        float left = call.fan[0].position.x, right = left, top = call.fan[0].position.y, bottom = top;
        for (const SDL_Vertex& vertex : call.fan) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            top = std::min(top, vertex.position.y);
            bottom = std::max(bottom, vertex.position.y);
        }
        // Rounded outwards so that partly covered pixels count: a fan from 10.4 to 20.2 gives x =
        // 10 and width 21 - 10 = 11.
        const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
        return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
    }
    return call.to;
}

/// A call as a plain upright copy: a scaled, flipped, turned or shaded sprite is first drawn once at its final size.
struct Cheap {
    Call call;
    // Owns the texture that `call` then points at, so it must live as long as the call is
    // replayed. Sharing keeps Cheap copyable, which a closure stored in std::function has to be.
    std::shared_ptr<SDL_Texture> picture;

    explicit Cheap(const Call& original) : call(original) {
        // An unscaled copy is already as cheap as it gets, and a fill has no sprite to prepare;
        // both keep the original call.
        const bool plain =
            original.kind == Call::Kind::Copy && original.from.w == original.to.w && original.from.h == original.to.h;
        if (plain || original.kind == Call::Kind::Fill)
            return;
        const SDL_Rect bounds = boundsOf(original);
        SDL_Renderer* renderer = original.renderer;
        // At least one pixel each way, as SDL refuses to create a texture of size zero.
        picture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        std::max(bounds.w, 1), std::max(bounds.h, 1)),
                      SDL_DestroyTexture);
        // Without a texture the original call stays in place, so the replay still draws this
        // sprite.
        if (!picture)
            return;
        SDL_SetRenderTarget(renderer, picture.get());
        // Cleared to full transparency, so that the corners around a turned sprite or a fan let
        // the background through.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        Call inside = original;
        inside.clip = {0, 0, bounds.w, bounds.h};
        // `call` keeps its tint for the final copy. Applied here as well it would count twice: 128
        // of 255 would end near 64. Without blending, the sprite's own alpha reaches the picture
        // unchanged.
        inside.color = {255, 255, 255, 255};
        inside.blend = SDL_BLENDMODE_NONE;
        // Moves the box's corner to the picture's origin: in the turned example above, 200 - 197
        // puts the sprite at x = 3.
        inside.to.x -= bounds.x;
        inside.to.y -= bounds.y;
        for (SDL_Vertex& vertex : inside.fan) {
            vertex.position.x -= bounds.x;
            vertex.position.y -= bounds.y;
        }
        setState(inside);
        perform(inside);
        SDL_SetRenderTarget(renderer, nullptr);

        // From here on source and target have the same size. The leftover angle, flip and fan do
        // no harm, because perform ignores them for a Copy.
        call.kind = Call::Kind::Copy;
        call.texture = picture.get();
        call.from = {0, 0, bounds.w, bounds.h};
        call.to = bounds;
        call.blend = SDL_BLENDMODE_BLEND;
    }
};

// The returned function owns its calls. It presents once at the end, on the renderer of the first
// call, and does nothing for an empty list.
std::function<void()> replay(std::vector<Call> calls) {
    return [calls = std::move(calls)] {
        for (const Call& call : calls) {
            // Set anew for each call, because one texture may be drawn several times with
            // different tints or clips.
            setState(call);
            perform(call);
        }
        if (!calls.empty())
            SDL_RenderPresent(calls.front().renderer);
    };
}

} // namespace

extern "C" {

// Both rectangles are copied by value, so callers must pass them.
int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    return intercept({.kind = Call::Kind::Copy, .renderer = renderer, .texture = texture, .from = *from, .to = *to});
}

int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to,
                            double degrees, const SDL_Point*, SDL_RendererFlip flip) {
    return intercept({.kind = Call::Kind::CopyEx,
                      .renderer = renderer,
                      .texture = texture,
                      .from = *from,
                      .to = *to,
                      .degrees = degrees,
                      .flip = flip});
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                              const int* indices, int indexCount) {
    Call call{.kind = Call::Kind::Geometry, .renderer = renderer, .texture = texture};
    // Indices are written out into plain corners: 0, 1, 2, 0, 2, 3 over four vertices becomes a
    // list of six.
    if (indices)
        for (int i = 0; i < indexCount; ++i)
            call.fan.push_back(vertices[indices[i]]);
    else
        call.fan.assign(vertices, vertices + count);
    return intercept(std::move(call));
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    return intercept({.kind = Call::Kind::Fill, .renderer = renderer, .texture = nullptr, .to = *area});
}
}

zq::DrawCalls zq::recordDrawCalls(const std::function<void()>& draw) {
    std::vector<Call> calls;
    // The list is local, so the pointer must be cleared before returning.
    recording = &calls;
    draw();
    recording = nullptr;

    // Prepared here, once, so that replaying pays only for the final copies.
    std::vector<Cheap> cheap(calls.begin(), calls.end());
    std::vector<Call> upright;
    for (const Cheap& each : cheap)
        upright.push_back(each.call);
    auto cheapest = replay(std::move(upright));
    // `cheap` is captured though never named in the body: it owns the pictures that the upright
    // calls point at.
    return {replay(std::move(calls)), [cheap = std::move(cheap), cheapest = std::move(cheapest)] { cheapest(); }};
}
