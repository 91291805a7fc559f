#pragma once

#include "engine/core/Geometry.h"
#include "engine/gfx/CopyBook.h"

#include <optional>
#include <tuple>

namespace zq {

class Texture;
struct Turning;

/// Turned sprites drawn from copies turned once, for a renderer that would otherwise turn their pixels anew at every
/// frame. A copy is made only for a picture, part, size, angle, flip and tint that has been asked for in a few frames
/// in a row, so that a sprite turning or fading at every frame makes none; copies of what no frame asks for any more go
/// first.
class TurnedCopies {
public:
    /// Where a copy goes, relative to the upper left corner of the unturned place.
    struct Copy {
        /// Premultiplied, to be put over the frame as it is (`drawPremultiplied`); null when the turned sprite shows
        /// no pixel.
        SDL_Texture* texture = nullptr;
        SDL_Rect area{};
    };
    struct Found {
        /// Nothing when there is none (yet).
        std::optional<Copy> copy;
        /// A copy has just been made: the sprite's pixels were turned.
        bool made = false;
    };

    explicit TurnedCopies(std::shared_ptr<SDL_Renderer> renderer) : sdl_(std::move(renderer)) {}

    /// The copy of `part` of `texture`, drawn into `width` by `height`, turned about its centre and tinted as
    /// `Turning` does it. `uploaded` is the texture's, whose pixels can be read.
    [[nodiscard]] Found find(const std::shared_ptr<Texture>& texture, SDL_Texture* uploaded, const SDL_Rect& part,
                             int width, int height, double degrees, bool flipX, Color tint);
    /// Ends a drawn frame.
    void endFrame() { book_.endFrame(); }

    [[nodiscard]] std::size_t bytes() const { return book_.bytes(); }
    [[nodiscard]] std::size_t count() const { return book_.count(); }

    /// Room for the copies, far below the pictures that a table holds anyway.
    static constexpr std::size_t kBudget = 8u << 20;
    /// Frames in a row in which a sprite must be asked for unchanged before it is copied.
    static constexpr int kSteadyFrames = 3;

private:
    /// Of a part of the picture whose id the book keeps with it.
    using Key = std::tuple<int, int, int, int, int, int, double, bool, std::uint32_t>;

    using Book = CopyBook<Key>;

    /// True when it turned the sprite, whether or not that gave a copy.
    bool make(Book::Entry& entry, SDL_Texture* uploaded, const Turning& turning);
    std::shared_ptr<SDL_Renderer> sdl_;
    Book book_{kBudget, kSteadyFrames};
};

} // namespace zq
