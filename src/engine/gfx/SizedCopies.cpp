#include "engine/gfx/SizedCopies.h"

#include "engine/gfx/Texture.h"

#include <algorithm>

namespace zq {
namespace {

constexpr std::size_t kPixelBytes = 4;

} // namespace

std::size_t SizedCopies::count() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry.second.texture != nullptr; });
}

SizedCopies::Found SizedCopies::find(const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width,
                                     int height) {
    const Key key{texture.get(), part.x, part.y, part.w, part.h, width, height};
    auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    if (!added && entry.owner.expired()) {
        // A new picture at the address of one that has gone.
        bytes_ -= entry.bytes;
        entry = {};
    }
    if (entry.owner.expired())
        entry.owner = texture;
    if (entry.lastFrame != frame_) {
        entry.framesInRow = entry.lastFrame + 1 == frame_ ? entry.framesInRow + 1 : 1;
        entry.lastFrame = frame_;
    }
    const bool drew = !entry.texture && entry.framesInRow >= kSteadyFrames && make(entry, texture, part, width, height);
    return {entry.texture.get(), drew};
}

bool SizedCopies::make(Entry& entry, const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width,
                       int height) {
    const std::size_t bytes = kPixelBytes * width * height;
    SDL_Renderer* sdl = sdl_.get();
    SDL_Texture* whole = texture->uploadTo(sdl_);
    if (!whole || !makeRoom(bytes))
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
    entry.texture.reset(copy.release(), [renderer = sdl_](SDL_Texture* done) { SDL_DestroyTexture(done); });
    entry.bytes = bytes;
    bytes_ += bytes;
    return true;
}

bool SizedCopies::makeRoom(std::size_t wanted) {
    if (wanted > kBudget)
        return false;
    while (bytes_ + wanted > kBudget) {
        Entry* oldest = nullptr;
        for (auto& [key, entry] : entries_)
            if (entry.texture && entry.lastFrame != frame_ && (!oldest || entry.lastFrame < oldest->lastFrame))
                oldest = &entry;
        if (!oldest)
            return false;
        bytes_ -= oldest->bytes;
        *oldest = {};
    }
    return true;
}

void SizedCopies::endFrame() {
    // What this frame did not ask for is forgotten unless it has a copy; a copy goes with its picture.
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        const bool gone = entry.owner.expired() || (!entry.texture && entry.lastFrame != frame_);
        if (gone)
            bytes_ -= entry.bytes;
        return gone;
    });
    ++frame_;
}

} // namespace zq
