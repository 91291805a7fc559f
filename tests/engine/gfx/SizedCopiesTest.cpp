#include "engine/gfx/SizedCopies.h"
#include "engine/gfx/CopyBook.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"

#include <gmock/gmock.h>
#include <set>
#include <tuple>

namespace zq {
namespace {

std::shared_ptr<Texture> picture(int width = 4, int height = 4) {
    return std::make_shared<Texture>(Image(width, height, kWhite));
}

/// A book of room for two copies, each a unit, on a software renderer of its own.
struct CopyBookTest : testing::Test {
    using Book = CopyBook<std::tuple<int>>;
    static constexpr int kSteady = 2;
    static constexpr std::size_t kUnit = 100;

    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888)};
    std::shared_ptr<SDL_Renderer> sdl{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    Book book{2 * kUnit, kSteady};

    /// Asks for each of `keys` in one frame, in that order, and makes a unit's copy of those that are due and fit.
    /// Gives how many it made.
    int frame(const std::vector<std::pair<std::shared_ptr<Texture>, int>>& keys) {
        int made = 0;
        for (const auto& [texture, key] : keys) {
            Book::Entry& entry = book.ask({key}, texture);
            if (book.due(entry) && book.makeRoom(kUnit)) {
                book.keep(entry, SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1),
                          sdl, kUnit);
                ++made;
            }
        }
        book.endFrame();
        return made;
    }

    /// Asks for it in the frame under way.
    bool hasCopy(const std::shared_ptr<Texture>& texture, int key) {
        return book.ask({key}, texture).texture != nullptr;
    }
};

TEST_F(CopyBookTest, ACopyIsMadeOnlyForWhatFramesInARowAskFor) {
    const auto card = picture();
    // Asked for in frames 1 and 3: not two in a row.
    frame({{card, 1}});
    frame({});
    frame({{card, 1}});
    EXPECT_EQ(book.count(), 0);
    frame({{card, 1}});
    EXPECT_EQ(book.count(), 1);
}

TEST_F(CopyBookTest, WhatAStillFrameUsesIsNotFreedForMoreThanFits) {
    const auto felt = picture(), card = picture(), chip = picture();
    for (int i = 0; i < kSteady; ++i)
        frame({{felt, 1}, {card, 1}});
    ASSERT_EQ(book.count(), 2);
    // A chip comes first in the frame: the copies that fit stay, rather than each being made anew at every frame.
    int made = 0;
    for (int i = 0; i < 4; ++i)
        made += frame({{chip, 1}, {felt, 1}, {card, 1}});
    EXPECT_EQ(made, 0);

    // What neither the frame under way nor the one before has used makes room.
    EXPECT_EQ(frame({{chip, 1}, {card, 1}}), 0);
    EXPECT_EQ(frame({{chip, 1}, {card, 1}}), 1);
    EXPECT_TRUE(hasCopy(chip, 1));
    EXPECT_TRUE(hasCopy(card, 1));
    EXPECT_FALSE(hasCopy(felt, 1));
}

TEST_F(CopyBookTest, ForgetsWhatNoFrameAsksForAnyMore) {
    const auto card = picture();
    // A sprite growing at every frame asks for a new size each time.
    for (int size = 0; size < 50; ++size)
        frame({{card, size}});
    EXPECT_LE(book.size(), 1);
    EXPECT_EQ(book.count(), 0);
}

TEST_F(CopyBookTest, ANewPictureNeverMeetsTheCopyOfOneGone) {
    auto card = picture();
    for (int i = 0; i < kSteady; ++i)
        frame({{card, 1}});
    ASSERT_EQ(book.count(), 1);
    const std::uint64_t gone = card->id();
    card.reset();
    // Likely at the same address as the one gone.
    const auto next = picture();
    EXPECT_NE(next->id(), gone);
    EXPECT_FALSE(hasCopy(next, 1));
    book.endFrame();
    EXPECT_EQ(book.bytes(), 0);
}

TEST_F(CopyBookTest, AResizedScreenFreesTheCopiesOfTheSizesThatWere) {
    const auto felt = picture(), card = picture();
    for (int i = 0; i < kSteady; ++i)
        frame({{felt, 1}, {card, 1}});
    ASSERT_EQ(book.count(), 2);
    // The first frame at the new size asks for the felt alone at the same key, and for the card at another.
    book.ask({1}, felt);
    book.ask({2}, card);
    book.resized(kUnit);
    book.endFrame();
    EXPECT_EQ(book.count(), 1);
    EXPECT_EQ(book.bytes(), kUnit);
    EXPECT_TRUE(hasCopy(felt, 1));
}

/// Copies on a software renderer whose screen is as large as its render target.
struct SizedCopiesTest : testing::Test {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)};
    std::shared_ptr<SDL_Renderer> sdl{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    SizedCopies copies{sdl};
    std::shared_ptr<Texture> sheet = picture(64, 64);

    /// Gives how many copies the frame made.
    int frame(const std::vector<SDL_Rect>& sizes, const std::shared_ptr<Texture>& texture) {
        int made = 0;
        for (const SDL_Rect& size : sizes)
            made += copies.find(texture, {size.x, size.y, 16, 16}, size.w, size.h).made;
        copies.endFrame();
        return made;
    }
};

TEST_F(SizedCopiesTest, ASpriteThatChangesItsSizeAtEveryFrameIsNeverCopied) {
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(this->frame({{0, 0, 20 + frame, 20}, {0, 0, 20, 20 + frame}}, sheet), 0) << "frame " << frame;
    EXPECT_EQ(copies.count(), 0);
}

TEST_F(SizedCopiesTest, EachSizeHasACopyOfItsOwn) {
    // Alike in width, or in height, or in the part of the sheet.
    const std::vector<SDL_Rect> sizes = {{0, 0, 30, 20}, {0, 0, 30, 24}, {0, 0, 34, 20}, {8, 0, 30, 20}};
    for (int frame = 0; frame < SizedCopies::kSteadyFrames; ++frame)
        this->frame(sizes, sheet);
    EXPECT_EQ(copies.count(), sizes.size());
    std::set<SDL_Texture*> found;
    for (const SDL_Rect& size : sizes) {
        SDL_Texture* copy = copies.find(sheet, {size.x, size.y, 16, 16}, size.w, size.h).texture;
        int width = 0, height = 0;
        ASSERT_EQ(SDL_QueryTexture(copy, nullptr, nullptr, &width, &height), 0);
        EXPECT_EQ(std::pair(width, height), std::pair(size.w, size.h));
        found.insert(copy);
    }
    EXPECT_EQ(found.size(), sizes.size());
}

TEST_F(SizedCopiesTest, TheRoomFollowsTheScreenSoThatAStillLargeScreenCopiesOnce) {
    EXPECT_GE(SizedCopies::budgetFor(3840, 2160), 4 * SizedCopies::budgetFor(1920, 1080) - 4);
    EXPECT_EQ(SizedCopies::budgetFor(1024, 576), SizedCopies::budgetFor(1920, 1080));

    // A felt, a board and a panel drawn large on a 4K screen, more than the room of a smaller one.
    const TexturePtr screen(SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, 3840, 2160));
    ASSERT_EQ(SDL_SetRenderTarget(sdl.get(), screen.get()), 0);
    const std::vector<SDL_Rect> still = {{0, 0, 3840, 2160}, {0, 8, 3000, 1700}, {8, 8, 2400, 1400}};
    const std::size_t needed = 4 * (3840 * 2160 + 3000 * 1700 + 2400 * 1400);
    ASSERT_GT(needed, SizedCopies::budgetFor(1920, 1080));
    int made = 0;
    for (int frame = 0; frame < 6; ++frame) {
        made += this->frame(still, sheet);
        if (frame >= SizedCopies::kSteadyFrames) {
            EXPECT_EQ(copies.count(), still.size()) << "frame " << frame;
        }
    }
    EXPECT_EQ(made, still.size());

    // Back on a small screen, the large copies go.
    SDL_SetRenderTarget(sdl.get(), nullptr);
    frame({{0, 0, 32, 32}}, sheet);
    EXPECT_EQ(copies.count(), 0);
    EXPECT_EQ(copies.bytes(), 0);
    EXPECT_EQ(copies.budget(), SizedCopies::budgetFor(64, 64));
}

} // namespace
} // namespace zq
