#pragma once

// Private to the engine.
#include "engine/gfx/Sdl.h"
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace zq {

/// What copies of sprites a renderer has made, each for a sprite asked for alike in a few frames in a row, within a
/// budget of bytes: copies that no frame asks for any more go first when it is full, and a copy goes with its
/// picture. Entries are kept by the picture's id, which no other picture ever has, so that a new picture can never
/// meet the copy of one gone before it.
template <typename Key>
class CopyBook {
public:
    struct Entry {
        std::weak_ptr<Texture> owner;
        /// Null when there is none, or when the copy would show no pixel.
        std::shared_ptr<SDL_Texture> texture;
        /// Where the copy goes, for a copy that is not drawn where its sprite's place is.
        SDL_Rect area{};
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        int framesInRow = 0;
        /// The copy has been made, whatever it holds.
        bool made = false;
    };

    CopyBook(std::size_t budget, int steadyFrames) : budget_(budget), steadyFrames_(steadyFrames) {}

    /// The entry of `key` of `texture`, asked for in this frame.
    Entry& ask(const Key& key, const std::shared_ptr<Texture>& texture) {
        Entry& entry = entries_[{texture->id(), key}];
        if (entry.owner.expired())
            entry.owner = texture;
        if (entry.lastFrame != frame_) {
            entry.framesInRow = entry.lastFrame + 1 == frame_ ? entry.framesInRow + 1 : 1;
            entry.lastFrame = frame_;
        }
        return entry;
    }

    /// Whether the entry's copy is due to be made.
    [[nodiscard]] bool due(const Entry& entry) const { return !entry.made && entry.framesInRow >= steadyFrames_; }

    /// Frees copies that neither this frame nor the one before has used until `wanted` more bytes fit; false when they
    /// cannot. What a still scene draws thus keeps its copies when they do not all fit, rather than making them anew
    /// at every frame.
    bool makeRoom(std::size_t wanted) {
        if (wanted > budget_)
            return false;
        while (bytes_ + wanted > budget_)
            if (!freeOldest(frame_ - 1))
                return false;
        return true;
    }

    /// Keeps `copy` as the entry's copy.
    void keep(Entry& entry, SDL_Texture* copy, const std::shared_ptr<SDL_Renderer>& renderer, std::size_t bytes) {
        // The deleter keeps the renderer alive for as long as the copy.
        entry.texture.reset(copy, [renderer](SDL_Texture* done) { SDL_DestroyTexture(done); });
        entry.bytes = bytes;
        entry.made = true;
        bytes_ += bytes;
    }

    /// Ends a drawn frame: what it did not ask for is forgotten unless it has a copy.
    void endFrame() {
        std::erase_if(entries_, [this](const auto& item) {
            const Entry& entry = item.second;
            const bool gone = entry.owner.expired() || (!entry.made && entry.lastFrame != frame_);
            if (gone)
                bytes_ -= entry.bytes;
            return gone;
        });
        ++frame_;
    }

    /// The screen has changed its size, and the budget with it. Copies that the frame now ending has not used are of
    /// sprites at the sizes that the screen gave them before, and go at once; then, from the oldest, what does not fit.
    void resized(std::size_t budget) {
        budget_ = budget;
        while (freeOldest(frame_))
            ;
        while (bytes_ > budget_ && freeOldest(frame_ + 1))
            ;
    }

    [[nodiscard]] std::size_t budget() const { return budget_; }
    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] std::size_t count() const {
        return std::ranges::count_if(entries_, [](const auto& item) { return item.second.texture != nullptr; });
    }
    /// Entries with a copy or without.
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

private:
    /// Frees the copy that has gone unused longest, of those last used before frame `before`; false when there is
    /// none.
    bool freeOldest(std::uint64_t before) {
        Entry* oldest = nullptr;
        for (auto& [key, entry] : entries_)
            if (entry.texture && entry.lastFrame < before && (!oldest || entry.lastFrame < oldest->lastFrame))
                oldest = &entry;
        if (!oldest)
            return false;
        bytes_ -= oldest->bytes;
        *oldest = {};
        return true;
    }

    std::size_t budget_;
    int steadyFrames_;
    std::map<std::pair<std::uint64_t, Key>, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

} // namespace zq
