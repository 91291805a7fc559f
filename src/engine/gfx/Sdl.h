#pragma once

// Private to the engine.
#include <SDL.h>

#include <memory>

namespace zq {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// Bytes in a pixel of the pictures that the engine makes and reads.
inline constexpr std::size_t kPixelBytes = 4;

/// Whether SDL draws with its software renderer, on the processor and into pixels that the engine may reach.
inline bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

} // namespace zq
