#pragma once

#include "engine/gfx/CopyBook.h"
#include "engine/gfx/Turning.h"

#include <tuple>

namespace zq {

class Texture;

/// Upright sprites drawn at a size other than their pixels', from copies made once at that size, for a renderer that
/// would otherwise scale them anew at every frame. Such a renderer scales a clipped piece on its own, which moves its
/// pixels, so only a sprite drawn from a copy may be cut by the areas of a frame drawn in part; the pixels of a copy
/// are those that `scale` gives, premultiplied, so that the engine puts them over the frame itself. A copy is made for
/// a picture, part and size asked for in two frames in a row, so that a sprite that changes its size at every frame
/// makes none; copies of what no frame asks for any more go first when the budget is full, and a copy goes with its
/// picture. The budget follows the window's size, as the copies' sizes do.
class SizedCopies {
public:
    struct Found {
        /// Null when there is none (yet). Its pixels, premultiplied, are read where they are (`SDL_LockTexture`).
        SDL_Texture* texture = nullptr;
        /// A copy has just been made, or tried.
        bool made = false;
    };

    explicit SizedCopies(std::shared_ptr<SDL_Renderer> renderer) : sdl_(std::move(renderer)) {}

    /// The copy of `part` of `texture` at `width` by `height`.
    [[nodiscard]] Found find(const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width, int height);
    /// Ends a drawn frame, on a screen of the renderer's present size.
    void endFrame();

    [[nodiscard]] std::size_t bytes() const { return book_.bytes(); }
    [[nodiscard]] std::size_t count() const { return book_.count(); }
    /// Entries, with a copy or without.
    [[nodiscard]] std::size_t entries() const { return book_.size(); }
    [[nodiscard]] std::size_t budget() const { return book_.budget(); }

    /// Room for the copies on a screen of this many pixels: a table's sprites at the size that it shows them, the felt
    /// among them, with room to spare for a popup over it.
    [[nodiscard]] static std::size_t budgetFor(int width, int height);
    /// Frames in a row in which a sprite must be asked for at one size before it is copied.
    static constexpr int kSteadyFrames = 2;

    /// Writes `part` of `uploaded`, a streaming texture of the renderer, scaled smoothly to `width` by `height`, to
    /// `to`, premultiplied unless the picture is `opaque`. False when its pixels cannot be read.
    static bool scale(SDL_Texture* uploaded, bool opaque, const SDL_Rect& part, int width, int height, PixelRows to);

private:
    using Key = std::tuple<int, int, int, int, int, int>;
    using Book = CopyBook<Key>;

    /// True when it tried, whether or not that gave a copy.
    bool make(Book::Entry& entry, const std::shared_ptr<Texture>& texture, const SDL_Rect& part, int width, int height);

    std::shared_ptr<SDL_Renderer> sdl_;
    /// As the last frame found it.
    std::pair<int, int> screen_;
    Book book_{budgetFor(0, 0), kSteadyFrames};
};

} // namespace zq
