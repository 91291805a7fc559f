#include "engine/gfx/SizedCopies.h"

#include "engine/gfx/Texture.h"

#include <algorithm>
#include <malloc.h>
#include <utility>

namespace zq {
namespace {

/// What a table needs at 1920x1080, which holds for smaller screens too.
constexpr std::size_t kLeastBudget = 48u << 20;
constexpr std::size_t kLeastBudgetPixels = 1920 * 1080;

} // namespace

std::size_t SizedCopies::budgetFor(int width, int height) {
    const std::size_t pixels =
        static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
    return std::max(kLeastBudget, kLeastBudget * pixels / kLeastBudgetPixels);
}

void SizedCopies::endFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    if (std::exchange(screen_, {width, height}) != std::pair{width, height}) {
        [[maybe_unused]] const std::size_t held = book_.bytes();
        book_.resized(budgetFor(width, height));
#ifdef __GLIBC__
        // The allocator would keep what the copies of a larger screen took, spread among what stays, for ever.
        constexpr std::size_t kWorthHandingBack = 8u << 20;
        if (held - book_.bytes() >= kWorthHandingBack)
            malloc_trim(0);
#endif
    }
    book_.endFrame();
}

SizedCopies::Found SizedCopies::find(const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width,
                                     int height) {
    Book::Entry& entry = book_.ask({part.x, part.y, part.w, part.h, width, height}, texture);
    const bool drew = book_.due(entry) && make(entry, texture, part, width, height);
    return {entry.texture.get(), drew};
}

bool SizedCopies::make(Book::Entry& entry, const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width,
                       int height) {
    const std::size_t bytes = kPixelBytes * width * height;
    SDL_Renderer* sdl = sdl_.get();
    SDL_Texture* whole = texture->uploadTo(sdl_);
    if (!whole || !book_.makeRoom(bytes))
        return false;
    const Uint32 format = texture->isOpaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    TexturePtr copy(SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!copy)
        return false;
    SDL_Texture* const screen = SDL_GetRenderTarget(sdl);
    if (SDL_SetRenderTarget(sdl, copy.get()) != 0)
        return true;
    // Scaled without blending, the pixels land as they are, alpha and all.
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetTextureColorMod(whole, 255, 255, 255);
    SDL_SetTextureAlphaMod(whole, 255);
    SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
    const SDL_Rect to{0, 0, width, height};
    const bool drawn = SDL_RenderCopy(sdl, whole, &part, &to) == 0;
    SDL_SetRenderTarget(sdl, screen);
    if (!drawn)
        return true;
    book_.keep(entry, copy.release(), sdl_, bytes);
    return true;
}

} // namespace zq
