#include "engine/gfx/TurnedCopies.h"

#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zq {
namespace {

constexpr std::size_t kPixelBytes = 4;
/// Around the turned sprite, so that no pixel of it can fall off the picture that it is turned into.
constexpr int kMargin = 4;

/// The smallest rectangle that holds every pixel with some alpha.
SDL_Rect visibleArea(const std::vector<Uint32>& pixels, int width, int height) {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Uint32* row = pixels.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

} // namespace

int turnInto(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, const SDL_Rect& place, double degrees,
             SDL_RendererFlip flip) {
    // A card at 1920x1080 is 156 by 210 pixels; rays and glows are far larger.
    constexpr int kSmoothArea = 200 * 200;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    const bool smooth = place.w * place.h <= kSmoothArea;
    if (!smooth)
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    const int result = SDL_RenderCopyEx(renderer, texture, &part, &place, degrees, nullptr, flip);
    SDL_SetTextureScaleMode(texture, mode);
    return result;
}

std::size_t TurnedCopies::count() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry.second.texture != nullptr; });
}

TurnedCopies::Found TurnedCopies::find(const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded,
                                       const SDL_Rect& part, int width, int height, double degrees,
                                       SDL_RendererFlip flip) {
    const Key key{texture.get(), part.x, part.y, part.w, part.h, width, height, degrees, flip};
    auto [found, added] = entries_.try_emplace(key);
    Entry& entry = found->second;
    if (!added && entry.owner.expired()) {
        // A new picture at the address of one gone: the old copy goes, and its bytes with it.
        bytes_ -= entry.bytes;
        entry = {};
    }
    if (entry.owner.expired())
        entry.owner = texture;
    if (entry.lastFrame != frame_) {
        entry.framesInRow = entry.lastFrame + 1 == frame_ ? entry.framesInRow + 1 : 1;
        entry.lastFrame = frame_;
    }
    const bool drew =
        !entry.made && entry.framesInRow >= kSteadyFrames && make(entry, uploaded, part, width, height, degrees, flip);
    if (!entry.made)
        return {std::nullopt, drew};
    return {Copy{entry.texture.get(), entry.area}, drew};
}

bool TurnedCopies::make(Entry& entry, SDL_Texture* uploaded, const SDL_Rect& part, int width, int height,
                        double degrees, SDL_RendererFlip flip) {
    // The turned sprite is centred on a square that holds it at any angle.
    const int side = static_cast<int>(std::ceil(std::hypot(width, height))) + 2 * kMargin;
    const SDL_Rect place{(side - width) / 2, (side - height) / 2, width, height};
    if (!makeRoom(kPixelBytes * side * side))
        return false;
    SDL_Renderer* sdl = sdl_.get();
    const TexturePtr target(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side));
    if (!target)
        return false;
    SDL_Texture* const screen = SDL_GetRenderTarget(sdl);
    if (SDL_SetRenderTarget(sdl, target.get()) != 0)
        return true;
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
    SDL_RenderClear(sdl);
    // Without blending, the turned pixels land as they are, alpha and all, on the clear picture.
    SDL_SetTextureColorMod(uploaded, 255, 255, 255);
    SDL_SetTextureAlphaMod(uploaded, 255);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_NONE);
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
    const bool drawn = turnInto(sdl, uploaded, part, place, degrees, flip) == 0 &&
                       SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                            side * static_cast<int>(kPixelBytes)) == 0;
    SDL_SetRenderTarget(sdl, screen);
    if (!drawn)
        return true;

    const SDL_Rect visible = visibleArea(pixels, side, side);
    const bool whole = visible.w == 0 ||
                       (visible.x > 0 && visible.y > 0 && visible.x + visible.w < side && visible.y + visible.h < side);
    entry.made = true;
    if (!whole || visible.w == 0) {
        // Reaching the edge, it might have been cut: such a sprite is drawn as before. One that shows nothing needs
        // no picture.
        entry.made = visible.w == 0;
        entry.framesInRow = whole ? entry.framesInRow : -1'000'000;
        return true;
    }
    SDL_Texture* copy =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, visible.w, visible.h);
    if (!copy) {
        entry.made = false;
        return true;
    }
    entry.texture.reset(copy, [renderer = sdl_](SDL_Texture* done) { SDL_DestroyTexture(done); });
    SDL_UpdateTexture(copy, nullptr, pixels.data() + static_cast<std::size_t>(visible.y) * side + visible.x,
                      side * static_cast<int>(kPixelBytes));
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    entry.area = {visible.x - place.x, visible.y - place.y, visible.w, visible.h};
    entry.bytes = kPixelBytes * visible.w * visible.h;
    bytes_ += entry.bytes;
    return true;
}

bool TurnedCopies::makeRoom(std::size_t wanted) {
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

void TurnedCopies::endFrame() {
    // What this frame did not ask for is forgotten unless it has a copy; a copy goes with its picture.
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        const bool gone = entry.owner.expired() || (!entry.made && entry.lastFrame != frame_);
        if (gone)
            bytes_ -= entry.bytes;
        return gone;
    });
    ++frame_;
}

} // namespace zq
