#pragma once

// Private to the engine.
#include "engine/gfx/Sdl.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace zq {

class Texture;

/// What copies of sprites a renderer has made, each for a sprite asked for alike in a few frames in a row, within a
/// budget of bytes: copies that no frame asks for any more go first when it is full, and a copy goes with its
/// picture.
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

    /// The entry of `key`, asked for by `texture` in this frame.
    Entry& ask(const Key& key, const std::shared_ptr<Texture>& texture) {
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
        return entry;
    }

    /// Whether the entry's copy is due to be made.
    [[nodiscard]] bool due(const Entry& entry) const { return !entry.made && entry.framesInRow >= steadyFrames_; }

    /// Frees copies that this frame has not used until `wanted` more bytes fit; false when they cannot.
    bool makeRoom(std::size_t wanted) {
        if (wanted > budget_)
            return false;
        while (bytes_ + wanted > budget_) {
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

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    [[nodiscard]] std::size_t count() const {
        return std::ranges::count_if(entries_, [](const auto& item) { return item.second.texture != nullptr; });
    }

private:
    std::size_t budget_;
    int steadyFrames_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

} // namespace zq
