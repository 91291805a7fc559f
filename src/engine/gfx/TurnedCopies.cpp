#include "engine/gfx/TurnedCopies.h"

#include "engine/gfx/Texture.h"
#include "engine/gfx/Turning.h"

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

std::size_t TurnedCopies::count() const {
    return std::ranges::count_if(entries_, [](const auto& entry) { return entry.second.texture != nullptr; });
}

TurnedCopies::Found TurnedCopies::find(const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded,
                                       const SDL_Rect& part, int width, int height, double degrees, bool flipX) {
    const Key key{texture.get(), part.x, part.y, part.w, part.h, width, height, degrees, flipX};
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
    const bool made = !entry.made && entry.framesInRow >= kSteadyFrames &&
                      make(entry, uploaded, texture->isOpaque(), part, width, height, degrees, flipX);
    if (!entry.made)
        return {std::nullopt, made};
    return {Copy{entry.texture.get(), entry.area}, made};
}

bool TurnedCopies::make(Entry& entry, SDL_Texture* uploaded, bool opaque, const SDL_Rect& part, int width, int height,
                        double degrees, bool flipX) {
    // The turned sprite is centred on a square that holds it at any angle.
    const int side = static_cast<int>(std::ceil(std::hypot(width, height))) + 2 * kMargin;
    const SDL_Rect place{(side - width) / 2, (side - height) / 2, width, height};
    if (!makeRoom(kPixelBytes * side * side))
        return false;
    void* picture = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(uploaded, nullptr, &picture, &pitch) != 0)
        return false;
    std::vector<Uint32> pixels(static_cast<std::size_t>(side) * side);
    const Turning turning{.from = static_cast<const Uint32*>(picture),
                          .fromPitch = pitch / static_cast<int>(kPixelBytes),
                          .part = part,
                          .opaque = opaque,
                          .place = place,
                          .degrees = degrees,
                          .flipX = flipX};
    turning.paint({0, 0, side, side}, {pixels.data(), side});
    SDL_UnlockTexture(uploaded);
    SDL_Renderer* sdl = sdl_.get();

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
