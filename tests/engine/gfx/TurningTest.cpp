/*
 * Checks the painting of turned, scaled, flipped and tinted sprites in three ways: against SDL's
 * software renderer, against itself when painted in pieces or drawn onto a surface, and against
 * exact pixel positions for quarter and half turns. The parameterised tests build a Turning from
 * the fixture's smooth picture and paint it into a clear square. Smooth pictures allow a small
 * tolerance towards SDL, while the quarter turns use noise, where each pixel must match exactly. A
 * last test follows the soft edge of a much enlarged sprite.
 */
#include "engine/gfx/Turning.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string_view>
#include <vector>

namespace zq {
namespace {

constexpr int kSide = 200;

/// Smooth enough that two ways of filtering it differ little; its corners tell up from down and left from right.
std::vector<Uint32> picture(int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    // Red grows to the right, green downwards and blue along both. In a picture of 60 by 40 the
    // top right pixel has red 255, green 0 and blue 59 * 127 / 98 = 76. Both sides must be at
    // least 2, as they are divided by one less.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = 0xff000000u | (x * 255 / (width - 1)) << 16 | (y * 255 / (height - 1)) << 8 |
                                    ((x + y) * 127 / (width + height - 2));
    return pixels;
}

struct Case {
    std::string_view name;
    // Where the sprite would lie unturned; its size may differ from the picture's, which scales
    // it. The turn is about its middle.
    SDL_Rect place;
    double degrees;
    bool flipX = false;
    Color tint = kWhite;

    // Lets GoogleTest name the case in its messages instead of printing its bytes.
    friend void PrintTo(const Case& turn, std::ostream* out) { *out << turn.name; }
};

struct ATurnedSprite : testing::TestWithParam<Case> {
    static constexpr int kWidth = 60, kHeight = 40;
    std::vector<Uint32> pixels = picture(kWidth, kHeight);

    [[nodiscard]] Turning turning() const {
        const Case& turn = GetParam();
        // Points into the fixture's pixels, so the result must not outlive the fixture. The pitch
        // counts pixels here, whereas SDL is given bytes, kWidth * 4.
        return {.from = pixels.data(),
                .fromPitch = kWidth,
                .part = {0, 0, kWidth, kHeight},
                .place = turn.place,
                .degrees = turn.degrees,
                .flipX = turn.flipX,
                .tint = turn.tint};
    }

    /// The same sprite as SDL's software renderer turns it, smoothly.
    [[nodiscard]] std::vector<Uint32> turnedBySdl() const {
        const Case& turn = GetParam();
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
        // Clear to begin with, so that an alpha of 0 later means SDL drew nothing there.
        SDL_FillRect(surface.get(), nullptr, 0);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface.get());
        SDL_Texture* texture =
            SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // Without blending, the sprite's own alpha is written to the surface, which the comparison
        // uses to tell covered pixels from clear ones.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, turn.tint.r, turn.tint.g, turn.tint.b);
        // No centre is given, so SDL turns the sprite about the middle of its place.
        SDL_RenderCopyEx(sdl, texture, nullptr, &turn.place, turn.degrees, nullptr,
                         turn.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        // SDL queues drawing commands; without the flush the surface could be read before the
        // sprite is on it.
        SDL_RenderFlush(sdl);
        const auto* shown = static_cast<const Uint32*>(surface->pixels);
        std::vector<Uint32> result(shown, shown + kSide * kSide);
        // The texture goes before its renderer, because destroying the renderer would destroy the
        // texture too.
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(sdl);
        return result;
    }
};

TEST_P(ATurnedSprite, LandsWhereSdlTurnsItAndLooksAlike) {
    std::vector<Uint32> ours(kSide * kSide);
    turning().paint({0, 0, kSide, kSide}, {ours.data(), kSide});
    const std::vector<Uint32> theirs = turnedBySdl();
    const auto alpha = [](const std::vector<Uint32>& pixels, int x, int y) { return pixels[y * kSide + x] >> 24; };
    /// Covered, and so are its neighbours: the two may differ by a pixel along an edge.
    const auto deepInside = [&](const std::vector<Uint32>& pixels, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (alpha(pixels, x + dx, y + dy) != 255)
                    return false;
        return true;
    };
    int inside = 0;
    // The outermost pixels are left out, as deepInside reads one pixel further on each side.
    for (int y = 1; y < kSide - 1; ++y) {
        for (int x = 1; x < kSide - 1; ++x) {
            // Asked both ways, so that neither a sprite in the wrong place nor one too large or
            // too small gets through. Where only one of the two is deep inside, colours are not
            // compared.
            ASSERT_FALSE(deepInside(ours, x, y) && alpha(theirs, x, y) == 0) << "only ours at " << x << ',' << y;
            ASSERT_FALSE(deepInside(theirs, x, y) && alpha(ours, x, y) == 0) << "only SDL's at " << x << ',' << y;
            if (!deepInside(ours, x, y) || !deepInside(theirs, x, y))
                continue;
            ++inside;
            const Uint32 mine = ours[y * kSide + x], sdl = theirs[y * kSide + x];
            for (const int shift : {0, 8, 16})
                ASSERT_NEAR(static_cast<int>(mine >> shift & 0xff), static_cast<int>(sdl >> shift & 0xff), 12)
                    << "at " << x << ',' << y;
        }
    }
    // Keeps the loop from passing with hardly a pixel compared: a place of 60 by 40 needs more
    // than 1200.
    EXPECT_GT(inside, GetParam().place.w * GetParam().place.h / 2);
}

TEST_P(ATurnedSprite, ComesOutTheSameInAnyAreaAsWhole) {
    const Turning turn = turning();
    std::vector<Uint32> whole(kSide * kSide);
    turn.paint({0, 0, kSide, kSide}, {whole.data(), kSide});
    // A block, a column one pixel wide, a low band and a corner that no case touches. The largest
    // sprite reaches about 72 pixels from its middle at (100, 90), and (150, 150) is 78 away.
    for (const SDL_Rect area :
         {SDL_Rect{37, 41, 50, 23}, SDL_Rect{90, 0, 1, kSide}, SDL_Rect{0, 99, kSide, 3}, SDL_Rect{150, 150, 50, 50}}) {
        // Written into a picture of the area's own size, whose pixels outside the sprite must come out clear.
        std::vector<Uint32> part(static_cast<std::size_t>(area.w) * area.h, 0xdeadbeef);
        turn.paint(area, {part.data(), area.w});
        for (int y = 0; y < area.h; ++y)
            for (int x = 0; x < area.w; ++x)
                ASSERT_EQ(part[y * area.w + x], whole[(area.y + y) * kSide + area.x + x])
                    << "at " << area.x + x << ',' << area.y + y;
    }
}

TEST_P(ATurnedSprite, DrawnOverBlackShowsThePaintedColours) {
    const Turning turn = turning();
    std::vector<Uint32> painted(kSide * kSide);
    turn.paint({0, 0, kSide, kSide}, {painted.data(), kSide});
    const SurfacePtr ground(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(ground.get(), nullptr, 0);
    // Black adds nothing when blended with, so the surface must end up with the colours paint
    // wrote, at the half covered edges too.
    turn.drawOver({0, 0, kSide, kSide}, ground.get());
    const auto* shown = static_cast<const Uint32*>(ground->pixels);
    for (int i = 0; i < kSide * kSide; ++i)
        ASSERT_EQ(shown[i] & 0xffffff, painted[i] & 0xffffff) << "at " << i % kSide << ',' << i / kSide;
}

TEST(Turning, AQuarterOrHalfTurnMovesEveryPixelWholeToItsPlace) {
    // Sharp, so that a pixel blended with its neighbour shows.
    constexpr int kWidth = 20, kHeight = 12;
    std::vector<Uint32> pixels(kWidth * kHeight);
    std::uint32_t seed = 7;
    for (Uint32& pixel : pixels) {
        // A fixed seed gives the same noise in every run; the unsigned product wraps at 32 bits.
        // The shift leaves the top byte free for the full alpha.
        seed = seed * 1664525 + 1013904223;
        pixel = 0xff000000 | seed >> 8;
    }
    for (const auto& [degrees, flipX] : {std::pair{0., false}, std::pair{90., false}, std::pair{180., true},
                                         std::pair{-90., false}, std::pair{270., true}}) {
        const Turning turning{.from = pixels.data(),
                              .fromPitch = kWidth,
                              .part = {0, 0, kWidth, kHeight},
                              .place = {50, 60, kWidth, kHeight},
                              .degrees = degrees,
                              .flipX = flipX};
        std::vector<Uint32> turned(kSide * kSide);
        turning.paint({0, 0, kSide, kSide}, {turned.data(), kSide});
        const double turn = degrees * std::numbers::pi / 180;
        // Rounded to -1, 0 or 1, as the cosine of 90 degrees does not come out as exactly 0 in
        // floating point.
        const int cos = static_cast<int>(std::lround(std::cos(turn))),
                  sin = static_cast<int>(std::lround(std::sin(turn)));
        int inside = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Twice the offset from the middle of the place, so that it stays whole.
                const int dx = 2 * x + 1 - (2 * 50 + kWidth), dy = 2 * y + 1 - (2 * 60 + kHeight);
                // Goes back from a painted pixel to the one it came from, undoing the turn and
                // then the flip. At 90 degrees (65, 56) gives dx 11 and dy -19, so u and v are 0:
                // the top left pixel lands at the top right. The sums are even as long as both
                // sides of the picture are even, so the halving is exact and -1 is not rounded to
                // 0.
                const int u = ((dx * cos + dy * sin) * (flipX ? -1 : 1) + kWidth - 1) / 2;
                const int v = (-dx * sin + dy * cos + kHeight - 1) / 2;
                if (u < 0 || v < 0 || u >= kWidth || v >= kHeight)
                    continue;
                ++inside;
                ASSERT_EQ(turned[y * kSide + x], pixels[v * kWidth + u])
                    << degrees << " degrees" << (flipX ? ", flipped" : "") << ", at " << x << ',' << y;
            }
        }
        // Every pixel of the picture must be met once, 240 in all, so none is lost or doubled at
        // the rim.
        EXPECT_EQ(inside, kWidth * kHeight);
    }
}

TEST(Turning, AMagnifiedSpritesSoftEdgeFadesOutWithinItsReach) {
    // Opaque white throughout, so the painted alpha shows the edge's fade and nothing of the
    // picture.
    const std::vector<Uint32> white(8 * 8, 0xffffffff);
    for (const double degrees : {0., 30., 45.}) {
        const Turning turning{
            .from = white.data(), .fromPitch = 8, .part = {0, 0, 8, 8}, .place = {60, 60, 80, 80}, .degrees = degrees};
        std::vector<Uint32> turned(kSide * kSide);
        turning.paint({0, 0, kSide, kSide}, {turned.data(), kSide});
        const SDL_Rect reach = turning.reach();
        const auto alpha = [&](int x, int y) { return static_cast<int>(turned[y * kSide + x] >> 24); };
        for (int y = 1; y < kSide; ++y) {
            for (int x = 1; x < kSide; ++x) {
                const SDL_Point at{x, y};
                ASSERT_TRUE(alpha(x, y) == 0 || SDL_PointInRect(&at, &reach))
                    << degrees << " degrees: " << alpha(x, y) << " at " << x << ',' << y << " beyond the reach";
                // Ten pixels to a pixel of the part: the edge fades by little from one to the next.
                ASSERT_LE(std::abs(alpha(x, y) - alpha(x - 1, y)), 40) << degrees << " degrees, at " << x << ',' << y;
                // A fade spread over one picture pixel takes ten steps of about 26 each. The limit
                // of 40 leaves room for corners, where two edges fade at once, while a hard edge
                // would jump by 255.
                ASSERT_LE(std::abs(alpha(x, y) - alpha(x, y - 1)), 40) << degrees << " degrees, at " << x << ',' << y;
            }
        }
    }
}

// Each case runs through all three parameterised tests. Its name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Turns, ATurnedSprite,
                         testing::Values(Case{"by_30_degrees", {70, 80, 60, 40}, 30},
                                         Case{"upside_down_and_flipped", {70, 80, 60, 40}, 180, true},
                                         Case{"larger_and_by_100_degrees", {40, 50, 120, 80}, 100},
                                         Case{"smaller_and_stretched", {80, 90, 33, 30}, -45},
                                         Case{"flipped_and_tinted", {60, 60, 90, 60}, 17, true, Color{255, 128, 64}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zq
