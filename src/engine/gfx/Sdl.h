#pragma once

// Private to the engine.
#include <SDL.h>

#include <memory>

namespace zq {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<SDL_DestroyTexture>>;

} // namespace zq
