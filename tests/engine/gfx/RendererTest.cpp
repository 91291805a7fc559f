/*
 * Checks that redrawing only the changed part of a frame gives the very pixels of drawing all of
 * it. A test hands over a paint function; the fixture draws it in part over the frame before, then
 * whole aside, and compares the two. Most tests move, turn, scale, tint or clip sprites over
 * several frames, since the renderer changes its way of drawing once a sprite has held still.
 * Others bound the memory of sized copies and the pixels turned, or compare the result with SDL's
 * own blending.
 */
#include "engine/gfx/Renderer.h"
#include "driver/Driver.h"
#include "engine/gfx/Sdl.h"
#include "engine/gfx/SizedCopies.h"
#include "engine/gfx/TurnedCopies.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <gmock/gmock.h>
#include <numbers>

namespace zq {
namespace {

// In design units. The fixture multiplies them by its density to get pixels.
constexpr int kViewWidth = 400;
constexpr int kViewHeight = 300;

// Neighbouring pixels differ, so a shift by a single pixel shows up in a comparison. The casts
// wrap the values: at x = 37 red is 259, stored as 3.
Image pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = Color{static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                   static_cast<std::uint8_t>((x ^ y) * 3)};
    return image;
}

/// The pattern, with an alpha that runs through every value.
Image seeThrough(int width, int height) {
    Image image = pattern(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y).a = static_cast<std::uint8_t>((x * 11 + y * 3) % 256);
    return image;
}

// The first two numbers are where the x axis goes, the next two where the y axis goes, and the
// last two the shift. By 90 degrees, (1, 0) goes to (0, 1), which is anticlockwise with y up.
Transform turned(float degrees) {
    const float turn = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
}

Transform moved(Vec2 by) {
    return {1, 0, 0, 1, by.x, by.y};
}

Transform scaled(Vec2 by) {
    return {by.x, 0, 0, by.y, 0, 0};
}

/// A software renderer on a picture of its own, whose frames are drawn in part and compared with the same drawn whole.
struct RedrawTest : testing::Test {
    // The product may have a fraction: 400 * 2340 / 1280 is 731.25, which the casts below cut to
    // 731 for the surface and the ground.
    explicit RedrawTest(Vec2 density = {1, 1}) : pixels{kViewWidth * density.x, kViewHeight * density.y} {}

    Driver app;
    // The members from here on depend on their order: the surface takes its size from `pixels`,
    // and the renderer draws on the surface. Destroyed in reverse, the renderer goes before the
    // surface it draws on.
    Size pixels;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                                      static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGB888)};
    Renderer renderer{std::shared_ptr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
                      surface.get()};
    /// Drawn one to one, so that a frame drawn in part may cut it anywhere.
    Frame ground = Frame::of(pattern(static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    Frame card = Frame::of(pattern(71, 96));

    /// The design view on the screen, y up.
    [[nodiscard]] Canvas view() { return renderer.canvas({kViewWidth, kViewHeight}, pixels); }

    // The canvas has the same size in units as in pixels, unlike `view()`, so positions here are
    // pixels.
    void paintGround() {
        const Canvas screen = renderer.canvas(pixels, pixels);
        screen.draw(ground, Rect::of(pixels));
    }

    /// Draws a frame in part over the one before, and the same frame whole aside, and fails where they differ. Gives
    /// the area drawn in part.
    Rect expectDrawnInPartAsWhole(const std::function<void()>& paint, std::string_view what) {
        // `paint` is run for both drawings, so it must draw the same each time and may not count
        // its calls.
        renderer.drawFrame(kBlack, paint);
        // Area and pixels are read before the frame is drawn whole, so that both tell of the
        // drawing in part.
        const Rect changed = renderer.lastChange();
        const Image inPart = renderer.readScreen();
        const Image whole = renderer.drawnWhole(kBlack, paint);
        int differing = 0;
        std::optional<std::pair<int, int>> first;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (inPart.at(x, y) != whole.at(x, y)) {
                    ++differing;
                    // Keeps the first pixel found, in rows from the top.
                    first = first.value_or(std::pair(x, y));
                }
            }
        }
        // This does not end the test, so the loops of the callers ask `HasFailure()` to stop at
        // the first bad frame.
        if (first)
            ADD_FAILURE() << what << ": " << differing << " pixels differ, the first at " << first->first << ','
                          << first->second;
        return changed;
    }
};

/// A card turned by 30 degrees under a linear scale, which is uneven on a screen wider than the design or under a
/// parent squeezed on one axis, as when a card turns over.
struct TurnedCard {
    // Serves both in failure messages and, with its odd characters replaced, as the name of the
    // test.
    std::string_view name;
    Vec2 scale;
    bool flipX = false;

    // Found by GoogleTest when it prints the parameter, which would otherwise come out as raw
    // bytes.
    friend void PrintTo(const TurnedCard& card, std::ostream* out) { *out << card.name; }
};

struct ATurnedCard : RedrawTest, testing::WithParamInterface<TurnedCard> {};

// The card moves 3 units a frame, so each frame must both draw the new place and clear the old
// one. Corners cut off or slivers left behind make the partial frame differ from the whole one.
TEST_P(ATurnedCard, MovingUnderAnUnevenScaleLeavesNoClippedCornerNorStaleSliver) {
    const auto [name, scale, flipX] = GetParam();
    for (int frame = 0; frame < 12 && !HasFailure(); ++frame) {
        const Rect changed = expectDrawnInPartAsWhole(
            [&] {
                paintGround();
                const Canvas screen = renderer.canvas(pixels, pixels);
                // Read from the right: the card is turned first, then scaled, moved, and brought
                // to pixels. Scaling after the turn is what skews the card when the scale is
                // uneven.
                const Transform place = screen.toPixels * moved({150.f + 3 * frame, 150}) * scaled(scale) * turned(30);
                // The rectangle is centred on the origin, so the card turns about its middle.
                Canvas{renderer, place, kWhite, screen.clip, screen.density}.draw(card, {-35.5f, -48, 71, 96}, flipX);
            },
            name);
        // The first frame has none before it to be drawn over. From the second on the area must
        // stay below half the screen, or redrawing everything would pass as well.
        if (frame > 0) {
            EXPECT_LT(changed.width * changed.height, pixels.width * pixels.height / 2) << name;
        }
    }
}

// The card never moves here; only the dot beside it changes. The area to redraw then meets the
// card at its edge or not at all, where a box reckoned too small would leave it out.
TEST_P(ATurnedCard, HeldStillIsRedrawnWhereAChangeBesideItTouchesOnlyItsTurnedCorners) {
    const auto [name, scale, flipX] = GetParam();
    // The dot is placed in pixels already, as `mapped` is, so it needs no transform.
    const Transform upright{1, 0, 0, 1, 0, 0};
    const Canvas screen = renderer.canvas(pixels, pixels);
    const Transform place = screen.toPixels * moved({150, 150}) * scaled(scale) * turned(30);
    const Rect mapped = place.apply(Rect{-35.5f, -48, 71, 96});
    // A dot that hops around the card, just outside the box that its corners map to.
    for (int frame = 0; frame < 64 && !HasFailure(); ++frame) {
        // The distance grows by one every eight frames, from 1 to 8, while the place along the
        // side changes with each frame. Frame 13 has a distance of 2, stands 5/8 along and takes
        // the second spot.
        const float out = 1.f + static_cast<float>(frame / 8 % 8), along = static_cast<float>(frame % 8) / 8;
        // Where the dot lies before the box, its own size of 2 is taken off too, so that the gap
        // is `out` on all four sides.
        const Vec2 spots[] = {{mapped.x + along * mapped.width, mapped.y - out - 2},
                              {mapped.x + along * mapped.width, mapped.top() + out},
                              {mapped.x - out - 2, mapped.y + along * mapped.height},
                              {mapped.right() + out, mapped.y + along * mapped.height}};
        const Vec2 dot = spots[frame % 4];
        expectDrawnInPartAsWhole(
            [&] {
                paintGround();
                Canvas{renderer, place, kWhite, screen.clip, screen.density}.draw(card, {-35.5f, -48, 71, 96}, flipX);
                Canvas{renderer, upright, kWhite, screen.clip, screen.density}.fill({dot.x, dot.y, 2, 2}, kWhite);
            },
            name);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ATurnedCard,
                         testing::Values(TurnedCard{"stretched 1.25", {1.25f, 1}},
                                         TurnedCard{"stretched 1.6", {1.6f, 1}}, TurnedCard{"stretched 2", {2, 1}},
                                         TurnedCard{"at 2340x1080", {2340.f / 1280, 1080.f / 720}},
                                         TurnedCard{"squeezed sideways", {0.4f, 1}},
                                         TurnedCard{"squeezed sideways and flipped", {0.4f, 1}, true},
                                         TurnedCard{"stretched upward and flipped", {1, 1.6f}, true}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name: "stretched 1.25" becomes "stretched_1_25".
                             std::string name(info.param.name);
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// White on white must vanish altogether, so a single pixel of another colour means that the edge
// was blended with something darker.
TEST_F(RedrawTest, AWhiteCardTurnedOnWhiteLeavesNoGreyEdge) {
    const Image white(71, 96, kWhite);
    // Only the alpha is cleared below; the colour under it stays white, so a filter that mixes in
    // a cut pixel finds no dark there. The corner pixel lies hypot(6, 6), about 8.5, from the
    // centre of the rounding and is cut, while the middle of an edge lies exactly 6 away and
    // stays.
    Image rounded = white;
    // Corners cut round, as a card's are.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 71; ++x)
            if (std::hypot(std::max({0.f, 6.f - x, x - 64.f}), std::max({0.f, 6.f - y, y - 89.f})) > 6)
                rounded.at(x, y).a = 0;
    for (const auto& [name, picture] : {std::pair{"square", white}, std::pair{"rounded", rounded}}) {
        const Frame card = Frame::of(picture);
        for (const float degrees : {7.f, 30.f, 45.f}) {
            // Turned as it is drawn, then from its turned copy.
            for (int frame = 0; frame <= TurnedCopies::kSteadyFrames; ++frame) {
                // On black too, to see that it is drawn.
                int grey = 0, shownOnBlack = 0;
                for (const Color ground : {kWhite, kBlack}) {
                    // Nothing of the previous pass may be kept, as the card has not moved since.
                    renderer.repaintAll();
                    renderer.drawFrame(ground, [&] {
                        Canvas{renderer, view().toPixels * moved({200, 150}) * turned(degrees), kWhite, view().clip,
                               view().density}
                            .draw(card, {-35.5f, -48, 71, 96});
                    });
                    const Image shown = renderer.readScreen();
                    for (int y = 0; y < shown.height(); ++y)
                        for (int x = 0; x < shown.width(); ++x)
                            (ground == kWhite ? grey : shownOnBlack) += shown.at(x, y).withAlpha(255) != ground;
                }
                EXPECT_EQ(grey, 0) << name << " card by " << degrees << " degrees, frame " << frame;
                // The card has 71 * 96 = 6816 pixels, of which at least nine tenths must show on
                // black. Without this, a card that is not drawn at all would pass the check on
                // white.
                EXPECT_GT(shownOnBlack, 71 * 96 * 9 / 10) << name << " card by " << degrees << " degrees";
            }
        }
    }
}

/// Sprites that the engine turns, drawn in other ways than a plain picture.
TEST_F(RedrawTest, TurnedSpritesMovingLeaveNoStalePixels) {
    const Frame dot = Frame::of(seeThrough(8, 8));
    struct Case {
        std::string_view name;
        std::function<void(const Canvas&)> draw;
        Transform shape;
    };
    // Each case brings its own way of drawing; the loop below moves all of them alike, 3 units a
    // frame.
    const Case cases[] = {
        {"a whole sector, stretched 2:1",
         [&](const Canvas& on) {
             // From 0 to 1 the sector covers the whole card, yet it is drawn by another call than
             // a plain picture.
             on.drawSector(card, {-35.5f, -48, 71, 96}, 0, 1);
         },
         scaled({2, 1}) * turned(30)},
        {"a small picture magnified tenfold",
         [&](const Canvas& on) {
             on.draw(dot, {-4, -4, 8, 8});
         },
         scaled({10, 10}) * turned(30)},
    };
    for (const Case& each : cases) {
        // Starts each case afresh, so that its first frame does not build on the last one of the
        // case before.
        renderer.repaintAll();
        for (int frame = 0; frame < 12 && !HasFailure(); ++frame) {
            expectDrawnInPartAsWhole(
                [&] {
                    paintGround();
                    const Canvas screen = renderer.canvas(pixels, pixels);
                    each.draw({renderer, screen.toPixels * moved({150.f + 3 * frame, 150}) * each.shape, kWhite,
                               screen.clip, screen.density});
                },
                each.name);
        }
    }
}

TEST_F(RedrawTest, SizedCopiesKeepToTheBudgetAndGoWithTheirPicture) {
    // Each copy takes about a fifth of the budget.
    Frame large = Frame::of(pattern(100, 100));
    // Eight sizes one unit apart, each needing a copy of its own. At a fifth of the budget each
    // they would take 1.6 times what is allowed, so some must go without.
    const auto paint = [&] {
        for (int size = 1; size <= 8; ++size)
            view().draw(large, {0, 0, 1580.f + size, 1580.f + size});
    };
    for (int frame = 0; frame <= SizedCopies::kSteadyFrames; ++frame)
        renderer.drawFrame(kBlack, paint);
    // Without a copy at all, the check of the budget would pass for nothing.
    EXPECT_GT(renderer.sizedCopies().count(), 0);
    EXPECT_LE(renderer.sizedCopies().bytes(), renderer.sizedCopies().budget());

    // The frame after the last that drew it lets go of it.
    large = {};
    renderer.drawFrame(kBlack, [] {});
    renderer.drawFrame(kBlack, [&] { view().fill({0, 0, 10, 10}, kWhite); });
    // Count and bytes are kept apart, so both must come back to zero; bytes left over would shrink
    // the budget for later pictures.
    EXPECT_EQ(renderer.sizedCopies().count(), 0);
    EXPECT_EQ(renderer.sizedCopies().bytes(), 0);
}

TEST_F(RedrawTest, ATurnedSpriteIsTurnedOnlyInTheAreasOfAFrameThatItTouches) {
    // Turned as it is drawn, as a sprite is until it has held still for some frames.
    renderer.useTurnedCopies(false);
    const Frame large = Frame::of(pattern(150, 190));
    const Frame chip = Frame::of(seeThrough(24, 24));
    const auto paint = [&](int frame) {
        // `frame` is captured by value because the function returned here outlives the parameter.
        // The pictures, captured by reference, live until the test ends.
        return [&, frame] {
            paintGround();
            Canvas{renderer, view().toPixels * moved({200, 150}) * turned(30), kWhite, view().clip, view().density}
                .draw(large, {-75, -95, 150, 190});
            // Two chips far apart over it, each changing an area of its own.
            view().draw(chip, {135.f + frame, 70, 24, 24});
            // The chips move towards each other, one unit a frame. Old and new place together make
            // about 25 by 24 pixels for each, some 1200 in all.
            view().draw(chip, {240.f - frame, 200, 24, 24});
        };
    };
    // Lays down the frame that the first partial one is drawn over.
    renderer.drawFrame(kBlack, paint(0));
    for (int frame = 1; frame < 4 && !HasFailure(); ++frame) {
        const Rect changed = expectDrawnInPartAsWhole(paint(frame), "frame " + std::to_string(frame));
        EXPECT_LT(changed.width * changed.height, pixels.width * pixels.height) << "frame " << frame;
        // The chips lie on the large sprite, so some of it must be turned again.
        EXPECT_GT(renderer.lastTurnedPixels(), 0) << "frame " << frame;
        // The limit is 7125 pixels. One box around both chips would be about 129 by 154, nearly
        // 20000, so this passes only if the two areas are kept apart.
        EXPECT_LT(renderer.lastTurnedPixels(), 150 * 190 / 4) << "frame " << frame;
    }
}

// Each sprite keeps its size on one axis and is stretched on the other, so a shortcut for unscaled
// pictures that looks at one side only would show.
TEST_F(RedrawTest, ASpriteStretchedAlongOneSideIsDrawnInPartAsWhole) {
    const Frame sheet = Frame::of(seeThrough(120, 100));
    const Frame chip = Frame::of(seeThrough(24, 24));
    const auto paint = [&](int frame) {
        return [&, frame] {
            paintGround();
            // As wide as its pixels but taller, and as tall but wider. A chip hops over each and away, so that some
            // frames leave them be.
            view().draw(sheet.part({10, 20, 40, 30}), {60, 100, 40, 77});
            view().draw(sheet.part({50, 0, 40, 30}), {200, 100, 87, 30});
            // The first hop lands on the tall sprite and the fourth on the wide one; the others
            // touch neither. Twelve frames go round the five hops more than twice.
            constexpr std::array kHops{Vec2{70, 121}, Vec2{330, 20}, Vec2{330, 250}, Vec2{233, 110}, Vec2{20, 20}};
            const Vec2 at = kHops.at(frame % kHops.size());
            view().draw(chip, {at.x, at.y, 24, 24});
        };
    };
    for (int frame = 0; frame < 12 && !HasFailure(); ++frame)
        expectDrawnInPartAsWhole(paint(frame), "frame " + std::to_string(frame));
}

// The reference is drawn by SDL on a surface of its own, with the same ground, sprite and fill in
// the same order. Every pixel is compared, and only the worst difference counts.
TEST_F(RedrawTest, AScaledSpriteAndAFillPutOverTheFrameLookAsSdlBlendsThem) {
    const Image sheet = seeThrough(60, 40);
    const Frame sprite = Frame::of(sheet);
    struct Case {
        std::string_view name;
        Color tint;
    };
    for (const auto& [name, tint] : {Case{"untinted", kWhite}, Case{"faded", kWhite.withAlpha(140)},
                                     Case{"tinted and faded", Color{90, 200, 255}.withAlpha(200)}}) {
        // From 60 by 40 pixels this scales by 1.5 across and 1.525 down, so the filter has work on
        // both axes.
        const SDL_Rect place{37, 51, 90, 61};
        const SDL_Rect band{150, 40, 120, 50};
        // Before its copy is made and after.
        for (int frame = 0; frame <= SizedCopies::kSteadyFrames; ++frame) {
            renderer.drawFrame(kBlack, [&] {
                paintGround();
                const Canvas screen = renderer.canvas(pixels, pixels);
                // From SDL's rectangles, y down.
                const auto rect = [&](const SDL_Rect& r) {
                    // The lower edge counted from the bottom: for `place` it is 300 - (51 + 61) =
                    // 188.
                    return Rect{static_cast<float>(r.x), pixels.height - static_cast<float>(r.y + r.h),
                                static_cast<float>(r.w), static_cast<float>(r.h)};
                };
                // The tint goes for the fill as well as the sprite, which is why the fill is
                // multiplied by it on SDL's side below.
                const Canvas tinted = screen.tinted(tint);
                tinted.draw(sprite, rect(place));
                tinted.fill(rect(band), Color{250, 120, 30}.withAlpha(100));
            });
            const Image ours = renderer.readScreen();

            // The same through SDL alone.
            const SurfacePtr theirs(
                SDL_CreateRGBSurfaceWithFormat(0, ours.width(), ours.height(), 32, SDL_PIXELFORMAT_RGB888));
            // Declared after its surface and before the textures, so that these go first, then the
            // renderer, then the surface.
            const std::shared_ptr<SDL_Renderer> sdl(SDL_CreateSoftwareRenderer(theirs.get()), SDL_DestroyRenderer);
            const Image ground = pattern(ours.width(), ours.height());
            const auto upload = [&](const Image& image) {
                // RGBA32 names the order of the bytes in memory, so it suits the picture's data on
                // any processor. A row takes four bytes a pixel.
                SDL_Texture* texture = SDL_CreateTexture(sdl.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                         image.width(), image.height());
                SDL_UpdateTexture(texture, nullptr, image.data(), image.width() * 4);
                return TexturePtr(texture);
            };
            const TexturePtr under = upload(ground), over = upload(sheet);
            SDL_RenderCopy(sdl.get(), under.get(), nullptr, nullptr);
            SDL_SetTextureScaleMode(over.get(), SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(over.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(over.get(), tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(over.get(), tint.a);
            SDL_RenderCopy(sdl.get(), over.get(), nullptr, &place);
            // SDL's colour and alpha modulation belong to a texture and leave a filled rectangle
            // alone, so the tint is multiplied in by hand. With the tint at alpha 140, the fill's
            // 100 comes down to about 55.
            const Color fill = Color{250, 120, 30}.withAlpha(100) * tint;
            SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl.get(), fill.r, fill.g, fill.b, fill.a);
            SDL_RenderFillRect(sdl.get(), &band);
            // SDL may hold drawing calls back in a batch; the surface is read directly below, so
            // they must be carried out first.
            SDL_RenderFlush(sdl.get());

            int worst = 0;
            for (int y = 0; y < ours.height(); ++y) {
                // Rows are stepped in bytes by the pitch, as a surface may pad them beyond its
                // width.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(theirs->pixels) +
                                                                  static_cast<std::ptrdiff_t>(y) * theirs->pitch);
                for (int x = 0; x < ours.width(); ++x) {
                    const Color mine = ours.at(x, y);
                    const Uint32 sdlPixel = row[x];
                    // In RGB888 a pixel is one 32-bit number with red in bits 16 to 23, green
                    // below it and blue lowest.
                    worst = std::max({worst, std::abs(mine.r - static_cast<int>(sdlPixel >> 16 & 0xff)),
                                      std::abs(mine.g - static_cast<int>(sdlPixel >> 8 & 0xff)),
                                      std::abs(mine.b - static_cast<int>(sdlPixel & 0xff))});
                }
            }
            // SDL rounds down where the engine rounds to the nearest.
            EXPECT_LE(worst, 3) << name << ", frame " << frame;
        }
    }
}

/// The density of the design view at a window shape.
struct Shape {
    std::string_view name;
    // Pixels to a design unit on each axis. The two may differ, as at 2340 by 1080, where they are
    // about 1.83 and 1.5.
    Vec2 density;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

struct AtEachShape : RedrawTest, testing::WithParamInterface<Shape> {
    // GoogleTest builds a fixture without arguments, so the parameter is fetched here; it is set
    // before the constructor runs.
    AtEachShape() : RedrawTest(GetParam().density) {}
};

// The card keeps its picture and place in both frames, so a comparison of these alone would find
// nothing to redraw and leave the old card standing.
TEST_P(AtEachShape, ASpriteWhoseTintOrClipAloneChangesIsDrawnAgain) {
    // The defaults describe the first frame: untinted, with the lower half shown. Each case
    // changes one of the two.
    struct Change {
        std::string_view what;
        Color tint = kWhite;
        /// Of the card's height, from its foot.
        float shown = 0.5f;
    };
    for (const auto& [what, tint, shown] :
         {Change{"tint", Color{90, 160, 255}.withAlpha(200)}, Change{"clip", kWhite, 1}}) {
        const auto paint = [&](const Change& change) {
            return [&, change] {
                paintGround();
                const Rect place{100, 80, 71, 96};
                // For the clip case the height shown goes from 48 to 96, which uncovers the upper
                // half.
                view()
                    .tinted(change.tint)
                    .clipped({place.x, place.y, place.width, place.height * change.shown})
                    .draw(card, place);
            };
        };
        // Lets neither case build on the frame left by the one before.
        renderer.repaintAll();
        renderer.drawFrame(kBlack, paint(Change{}));
        const Rect changed = expectDrawnInPartAsWhole(paint(Change{what, tint, shown}), what);
        // An empty area would mean that the change went unseen. The limit of a quarter then shows
        // that the card was redrawn and not the screen.
        EXPECT_FALSE(changed.empty()) << what;
        EXPECT_LT(changed.width * changed.height, pixels.width * pixels.height / 4) << what;
    }
}

// The felt fills the view and is itself scaled at two of the three shapes, so each partial area
// cuts through a scaled picture, and the cut must not show.
TEST_P(AtEachShape, ScaledSpritesAreDrawnInPartAndComeOutAsDrawnWhole) {
    const Frame felt = Frame::of(pattern(kViewWidth, kViewHeight));
    const Frame sheet = Frame::of(seeThrough(120, 100));
    const Frame chip = Frame::of(seeThrough(24, 24));
    const auto paint = [&](int frame) {
        return [&, frame] {
            view().draw(felt, {0, 0, kViewWidth, kViewHeight});
            // Parts of a sheet, one tinted, that hold still.
            view().draw(sheet.part({10, 20, 50, 30}), {20, 210, 50, 30});
            view().tinted(Color{200, 180, 255}.withAlpha(150)).draw(sheet.part({0, 0, 40, 40}), {300, 30, 60, 60});
            // A chip sliding along, and one that grows at every frame.
            view().draw(chip, {40.f + 3 * frame, 60, 24, 24});
            // A new size at every frame, from 20 up to 42, so this chip never holds still long
            // enough to be drawn from a sized copy.
            const float grown = 20.f + 2 * frame;
            view().draw(chip, {250, 170, grown, grown});
        };
    };
    for (int frame = 0; frame < 12 && !HasFailure(); ++frame) {
        const Rect changed = expectDrawnInPartAsWhole(paint(frame), "frame " + std::to_string(frame));
        // Pixels must match from the first frame, but the area is limited only once the still
        // sprites have had the frames they need to get their sized copies.
        if (frame >= SizedCopies::kSteadyFrames) {
            EXPECT_LT(changed.width * changed.height, pixels.width * pixels.height / 2) << "frame " << frame;
        }
    }
}

// These names hold only letters and digits, so they serve as test names unchanged.
INSTANTIATE_TEST_SUITE_P(Shapes, AtEachShape,
                         testing::Values(Shape{"1280x720", {1, 1}}, Shape{"1920x1080", {1.5f, 1.5f}},
                                         Shape{"2340x1080", {2340.f / 1280, 1080.f / 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zq
