/*
 * Checks that drawing a still sprite from a ready-turned copy gives the very pixels that turning
 * it on the spot gives, and that such copies stay within their budget and go with their picture.
 * Most tests draw whole frames through the fixture, where one call of draw is one frame, and
 * repeat them until copies are due. The last test drives the copies directly, because it has to
 * decide when a picture dies and where the next one is built.
 */
#include "engine/gfx/TurnedCopies.h"
#include "driver/Driver.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Sdl.h"

#include <gmock/gmock.h>
#include <new>
#include <numbers>
#include <span>

namespace zq {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Channels wrap at 256, so red goes from 252 at x 36 to 3 at x 37. Such jumps make a copy that is
// off by one pixel show up.
Image pattern(int width, int height, bool opaque) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = Color{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                   static_cast<std::uint8_t>((x ^ y) * 3)}
                                 .withAlpha(opaque ? 255 : (x * 11 + y * 3) % 256);
    return image;
}

// Scales first and then turns: the first two numbers are the turned x axis, the next two the
// turned y axis. At 90 degrees and scale 1 that is about {0, 1, -1, 0}.
Transform turned(Vec2 at, float degrees, Vec2 scale = {1, 1}) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(turn), sin = std::sin(turn);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, at.x, at.y};
}

/// A software renderer on a picture of its own, so that each frame's pixels can be read.
struct TurnedCopiesTest : testing::Test {
    Driver app;
    // Declared before the renderer that draws into it, so it is built first and destroyed after
    // it.
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)};
    Renderer renderer{std::shared_ptr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
                      surface.get()};
    // Opaque but uneven, so that a see-through sprite blended wrongly differs from the right
    // result.
    Frame ground = Frame::of(pattern(kWidth, kHeight, true));

    struct Sprite {
        Frame frame;
        Rect target;
        Transform place;
        Color tint = kWhite;
        bool flipX = false;
    };

    std::vector<Uint32> draw(const std::vector<Sprite>& sprites) {
        renderer.clear(kBlack);
        const Canvas screen = renderer.canvas({kWidth, kHeight}, {kWidth, kHeight});
        screen.draw(ground, Rect{0, 0, kWidth, kHeight});
        for (const Sprite& sprite : sprites)
            Canvas{renderer, screen.toPixels * sprite.place, sprite.tint, screen.clip, screen.density}.draw(
                sprite.frame, sprite.target, sprite.flipX);
        // The pixels are read only after this, as SDL may hold drawing commands back until the
        // frame is presented.
        renderer.present();
        // The screen has no alpha: its top byte shows nothing.
        std::vector<Uint32> shown(kWidth * kHeight);
        // Reads the surface as one run of pixels, which works because rows of 320 four-byte pixels
        // carry no padding.
        std::ranges::transform(std::span(static_cast<const Uint32*>(surface->pixels), shown.size()), shown.begin(),
                               [](Uint32 pixel) { return pixel & 0xffffff; });
        return shown;
    }
};

TEST_F(TurnedCopiesTest, ASpriteThatHoldsStillLooksTheSameFromItsTurnedCopy) {
    const Frame opaque = Frame::of(pattern(71, 96, true));
    const Frame clear = Frame::of(pattern(60, 40, false));
    const Frame sheet = Frame::of(pattern(120, 100, false));
    const std::vector<Sprite> sprites = {
        {opaque, {-35.5f, -48, 71, 96}, turned({60, 120}, 17)},
        {opaque, {-35.5f, -48, 71, 96}, turned({70, 120}, -33.3f), Color{200, 180, 255}.withAlpha(150)},
        {clear, {-30, -20, 60, 40}, turned({160, 90}, 90.5f), kWhite, true},
        {clear, {-30, -20, 60, 40}, turned({170, 100}, 200), Color{255, 255, 255, 90}},
        // Part of a sheet, drawn larger than it is, and hanging over the edge.
        {sheet.part({10, 20, 50, 30}), {-25, -15, 50, 30}, turned({250, 40}, 45, {1.6f, 1.3f})},
        {sheet.part({0, 0, 40, 40}), {-20, -20, 40, 40}, turned({310, 230}, 130)},
    };

    // Nothing has been asked for before this frame, so no copy is due and each sprite is turned as
    // it is drawn. That makes it the reference for the later frame.
    const std::vector<Uint32> turnedEachFrame = draw(sprites);
    ASSERT_EQ(renderer.turnedCopies().count(), 0);
    for (int frame = 0; frame < TurnedCopies::kSteadyFrames; ++frame)
        draw(sprites);
    // The first two sprites share a picture and a target but not an angle or a tint, so they still
    // need a copy each.
    EXPECT_EQ(renderer.turnedCopies().count(), sprites.size());
    const std::vector<Uint32> fromCopies = draw(sprites);
    for (int i = 0; i < kWidth * kHeight; ++i)
        ASSERT_EQ(fromCopies[i], turnedEachFrame[i]) << "at " << i % kWidth << ',' << i / kWidth;
}

TEST_F(TurnedCopiesTest, ASpriteFadedOtherwiseIsNotDrawnFromTheCopyOfItsOtherFade) {
    const Frame card = Frame::of(pattern(71, 96, true));
    const auto at = [&](Color tint) { return Sprite{card, {-35.5f, -48, 71, 96}, turned({100, 100}, 30), tint}; };
    for (int frame = 0; frame <= TurnedCopies::kSteadyFrames; ++frame)
        draw({at(kWhite)});
    ASSERT_EQ(renderer.turnedCopies().count(), 1);
    // One tint differs in alpha alone, the other by a single step of blue, the least a colour can
    // differ.
    for (const Color tint : {kWhite.withAlpha(100), Color{255, 255, 254}}) {
        const std::vector<Uint32> fromCopies = draw({at(tint)});
        // The same sprite drawn with copies off gives the reference; they are switched on again
        // before the next tint is tried.
        renderer.useTurnedCopies(false);
        const std::vector<Uint32> turnedAsDrawn = draw({at(tint)});
        renderer.useTurnedCopies(true);
        for (int i = 0; i < kWidth * kHeight; ++i)
            ASSERT_EQ(fromCopies[i], turnedAsDrawn[i])
                << "alpha " << int{tint.a} << " at " << i % kWidth << ',' << i / kWidth;
    }
}

TEST_F(TurnedCopiesTest, ASpriteThatTurnsAtEveryFrameGetsNoCopy) {
    const Frame card = Frame::of(pattern(71, 96, true));
    for (int frame = 0; frame < 10; ++frame)
        draw({{card, {-35.5f, -48, 71, 96}, turned({100, 100}, 10.f + frame)}});
    EXPECT_EQ(renderer.turnedCopies().count(), 0);
}

TEST_F(TurnedCopiesTest, CopiesKeepToTheBudgetAndGoWithTheirPicture) {
    std::vector<Sprite> sprites;
    // Each copy of a picture this large takes more than a tenth of the budget.
    Frame large = Frame::of(pattern(400, 400, false));
    // Ten different angles need ten copies. At 7 degrees the box around the turned picture is
    // already about 446 pixels a side, since 400 * (cos 7 + sin 7) is 446.
    for (int angle = 1; angle <= 10; ++angle)
        sprites.push_back({large, {-200, -200, 400, 400}, turned({160, 120}, static_cast<float>(angle * 7))});
    for (int frame = 0; frame <= TurnedCopies::kSteadyFrames; ++frame)
        draw(sprites);
    EXPECT_GT(renderer.turnedCopies().count(), 0);
    EXPECT_LE(renderer.turnedCopies().bytes(), TurnedCopies::kBudget);

    // The sprites and the local frame all hold the picture, so both must let go before the empty
    // frame that is expected to drop its copies.
    sprites.clear();
    large = {};
    draw({});
    EXPECT_EQ(renderer.turnedCopies().count(), 0);
    EXPECT_EQ(renderer.turnedCopies().bytes(), 0);
}

TEST_F(TurnedCopiesTest, APictureThatTakesTheAddressOfOneGoneCountsOnlyItsOwnCopy) {
    // Each picture is built where the last one was, as an allocator is free to do, so that each asks for its
    // forerunner's key before the frame ends.
    alignas(Texture) static std::byte place[sizeof(Texture)];
    // The storage is static, so the deleter runs the destructor and frees nothing. Only one
    // picture may live here at a time.
    const auto inPlace = [](Image image) {
        return std::shared_ptr<Texture>(new (place) Texture(std::move(image)), [](Texture* gone) { gone->~Texture(); });
    };
    const std::shared_ptr<SDL_Renderer> sdl(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    TurnedCopies copies(sdl);
    const SDL_Rect part{0, 0, 71, 96};
    std::shared_ptr<Texture> picture;
    std::size_t oneCopy = 0;
    // Enough rounds for the copies of the gone pictures to fill the budget many times over.
    for (int round = 0; round < 400; ++round) {
        // The old picture must go first. Assigning straight away would build the new one over it,
        // and releasing the old one would then destroy the new.
        picture.reset();
        picture = inPlace(pattern(71, 96, true));
        TurnedCopies::Found found;
        for (int frame = 0; frame < TurnedCopies::kSteadyFrames; ++frame) {
            // All arguments but the picture are the same in every round, so only the picture's
            // identity can tell its copy from the one before.
            found = copies.find(picture, picture->uploadTo(sdl), part, 71, 96, 30, false, kWhite);
            copies.endFrame();
        }
        ASSERT_TRUE(found.copy && found.copy->texture) << "round " << round;
        if (round == 0)
            oneCopy = copies.bytes();
        ASSERT_EQ(copies.count(), 1) << "round " << round;
        // If the bytes of a replaced copy were not given back, the sum would grow by one copy each
        // round.
        ASSERT_EQ(copies.bytes(), oneCopy) << "round " << round;
    }
    // Without this, copies counted as zero bytes would pass the comparison in every round.
    EXPECT_GT(oneCopy, 0);
}

} // namespace
} // namespace zq
