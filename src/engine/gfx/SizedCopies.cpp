/*
 * Keeps scaled copies of texture parts, so that a sprite drawn at another size need not be scaled
 * at each draw. A request goes through `find`, which looks up the entry in the book and, when the
 * book calls it due, has `make` create a texture and `scale` fill its locked pixels. The book also
 * holds the byte budget, which `endFrame` fits to the renderer's output size before it closes the
 * book's frame.
 */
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
    // Multiplied before it is divided, since the whole-number quotient would lose the fraction:
    // 3840x2160 gives 192 MiB, 2560x1440 about 85 MiB, and 1280x720 stays at the least, 48 MiB.
    return std::max(kLeastBudget, kLeastBudget * pixels / kLeastBudgetPixels);
}

void SizedCopies::endFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
    // Stores the new size and compares the old one, so the budget is set again only when the size
    // changes.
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
    // The target size is part of the key, so one part drawn at two sizes has two entries.
    Book::Entry& entry = book_.ask({part.x, part.y, part.w, part.h, width, height}, texture);
    const bool made = book_.due(entry) && make(entry, texture, part, width, height);
    return {entry.texture.get(), made};
}

bool SizedCopies::make(Book::Entry& entry, const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width,
                       int height) {
    const std::size_t bytes = kPixelBytes * width * height;
    SDL_Texture* whole = texture->uploadTo(sdl_);
    // False means that no copy was tried. Past this point the answer is true even if SDL fails, so
    // `find` may report work done along with a null texture.
    if (!whole || !book_.makeRoom(bytes))
        return false;
    const bool opaque = texture->isOpaque();
    // Streaming, so that its pixels are read where they are.
    TexturePtr copy(SDL_CreateTexture(sdl_.get(), opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height));
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy.get(), nullptr, &pixels, &pitch) != 0)
        return true;
    // SDL gives the pitch in bytes, but `PixelRows` counts pixels: 800 bytes become 200.
    const bool scaled = scale(whole, opaque, part, width, height,
                              {static_cast<std::uint32_t*>(pixels), pitch / static_cast<int>(kPixelBytes)});
    SDL_UnlockTexture(copy.get());
    if (scaled)
        book_.keep(entry, copy.release(), sdl_, bytes);
    return true;
}

bool SizedCopies::scale(SDL_Texture* uploaded, bool opaque, const SDL_Rect& part, int width, int height, PixelRows to) {
    Uint32 format = 0;
    int wholeWidth = 0, wholeHeight = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(uploaded, &format, nullptr, &wholeWidth, &wholeHeight) != 0 ||
        SDL_LockTexture(uploaded, nullptr, &pixels, &pitch) != 0)
        return false;
    // Both surfaces only wrap locked pixels, so the stretch writes straight into the copy. They
    // share one format because SDL's stretch refuses to convert.
    const SurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(pixels, wholeWidth, wholeHeight, 32, pitch, format));
    const SurfacePtr into(SDL_CreateRGBSurfaceWithFormatFrom(to.pixels, width, height, 32,
                                                             to.pitch * static_cast<int>(kPixelBytes), format));
    // As SDL scales a sprite that it draws at another size.
    const bool scaled = from && into && SDL_SoftStretchLinear(from.get(), &part, into.get(), nullptr) == 0;
    SDL_UnlockTexture(uploaded);
    // Premultiplied in place after scaling, and row by row because a row's pitch may exceed its
    // width.
    if (scaled && !opaque)
        for (int y = 0; y < height; ++y)
            premultiply(to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch, width, width, 1,
                        to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch);
    return scaled;
}

} // namespace zq
