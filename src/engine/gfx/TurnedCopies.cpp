/*
 * Looks up a sprite's turned picture by part, size, angle, flip and tint, and makes it once the
 * book says it is due. A lookup returns the copy if there is one and, separately, whether pixels
 * were turned during that call. Making one paints the whole reach into a scratch buffer, trims it
 * to the pixels that show, and uploads just those.
 */
#include "engine/gfx/TurnedCopies.h"

#include "engine/gfx/Texture.h"
#include "engine/gfx/Turning.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zq {
namespace {

/// The smallest rectangle that holds every pixel with some alpha.
SDL_Rect visibleArea(const std::vector<Uint32>& pixels, int width, int height) {
    // Starts inside out, so the first pixel with alpha sets all four edges; if none does, `right`
    // stays -1 and the result is empty.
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

TurnedCopies::Found TurnedCopies::find(const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded,
                                       const SDL_Rect& part, int width, int height, double degrees, bool flipX,
                                       Color tint) {
    // One byte a channel, red on top: red 255, green 128, blue 0, alpha 255 gives 0xff8000ff.
    const std::uint32_t tintKey = std::uint32_t{tint.r} << 24 | tint.g << 16 | tint.b << 8 | tint.a;
    Book::Entry& entry = book_.ask({part.x, part.y, part.w, part.h, width, height, degrees, flipX, tintKey}, texture);
    // Turned where the place's corner is the origin: moved by whole pixels, it turns alike.
    const Turning turning{.part = part,
                          .opaque = texture->isOpaque(),
                          .place = {0, 0, width, height},
                          .degrees = degrees,
                          .flipX = flipX,
                          .tint = tint};
    const bool made = book_.due(entry) && make(entry, uploaded, turning);
    if (!entry.made)
        return {std::nullopt, made};
    return {Copy{entry.texture.get(), entry.area}, made};
}

bool TurnedCopies::make(Book::Entry& entry, SDL_Texture* uploaded, const Turning& wanted) {
    const SDL_Rect reach = wanted.reach();
    // Asks for room for the full reach, since the trimmed size is known only after painting.
    if (!book_.makeRoom(kPixelBytes * reach.w * reach.h))
        return false;
    void* picture = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(uploaded, nullptr, &picture, &pitch) != 0)
        return false;
    std::vector<Uint32> pixels(static_cast<std::size_t>(reach.w) * reach.h);
    Turning turning = wanted;
    turning.from = static_cast<const Uint32*>(picture);
    // SDL gives the pitch in bytes, while `Turning` counts in pixels.
    turning.fromPitch = pitch / static_cast<int>(kPixelBytes);
    turning.paint(reach, {pixels.data(), reach.w});
    SDL_UnlockTexture(uploaded);

    const SDL_Rect visible = visibleArea(pixels, reach.w, reach.h);
    if (visible.w == 0) {
        // One that shows nothing needs no picture.
        entry.made = true;
        return true;
    }
    // Premultiplied, to be put over the frame as it is; a streaming texture lets its pixels be read where they are.
    SDL_Texture* copy =
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, visible.w, visible.h);
    // The entry is not marked as made here, but the pixels were turned, so the caller is still
    // told so.
    if (!copy)
        return true;
    // Starts at the first visible pixel but steps by the scratch buffer's full row.
    SDL_UpdateTexture(copy, nullptr, pixels.data() + static_cast<std::size_t>(visible.y) * reach.w + visible.x,
                      reach.w * static_cast<int>(kPixelBytes));
    // `visible` counts from the buffer's corner: a reach from -3 with 2 empty columns puts the
    // copy at -1.
    entry.area = {reach.x + visible.x, reach.y + visible.y, visible.w, visible.h};
    book_.keep(entry, copy, sdl_, kPixelBytes * visible.w * visible.h);
    return true;
}

} // namespace zq
