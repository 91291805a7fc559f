/*
 * Checks that equal requests for a picture share one texture, that requests which differ do not,
 * and that textures go once nothing shows them. Labels are judged by the count of live textures
 * and by captured pixels, masked avatars by whether two answers hold the same texture. Files are
 * written through the driver's file store, and the cache is then asked for them by absolute path.
 */
#include "driver/Driver.h"
#include "engine/core/Missing.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/ui/Widgets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

struct SharedPicturesTest : testing::Test {
    // Writing to a name already in use replaces that picture, and the path given back stays the
    // same, which the mask test relies on.
    static std::string pictureFile(std::string_view name, const Image& image) {
        files().write(name, image.encode(Image::Format::Png));
        return files().absolute(name);
    }

    Driver app;
};

TEST_F(SharedPicturesTest, EqualTextsShareOnePicture) {
    TextStyle chip;
    chip.outlineColor = kRed;
    chip.outlineWidth = 2;
    TextStyle otherOutline = chip;
    otherOutline.outlineColor = kBlue;
    for (const auto& [text, style] : {std::pair{"0.1", chip}, {"0.1", chip}, {"0.1", otherOutline}, {"10", chip}}) {
        auto& label = app.scene().add<Label>(text, style);
        // The size is read after the label is added, so neighbours stand 40 apart, the same step
        // the pixel comparison below uses.
        label.setPosition({100 + 40.f * app.scene().children().size(), 100});
    }

    // Counted after the labels are added but before the capture, so the test expects their
    // pictures to be made only on drawing: plain "0.1", "0.1" with the blue outline, and "10".
    const int before = Texture::liveCount();
    const Image screen = captureScreen();
    EXPECT_EQ(Texture::liveCount() - before, 3);
    // The two equal labels look the same.
    for (int y = 600; y < 640; ++y)
        for (int x = 120; x < 160; ++x)
            ASSERT_EQ(screen.at(x, y), screen.at(x + 40, y)) << x << ',' << y;
}

TEST_F(SharedPicturesTest, TextsThatDifferOnlyInColourShowEachItsOwn) {
    const auto colouredLabel = [&](Color color, float x) {
        TextStyle style;
        style.color = color;
        style.fontSize = 40;
        app.scene().add<Label>("88", style).setPosition({x, 100});
    };
    colouredLabel(kRed, 100);
    colouredLabel(kBlue, 300);

    // The strongest pixel of each label, which sits on its strokes.
    const Image screen = captureScreen();
    // Red plus blue ranks both label colours alike, as each scores 255 at full strength. The 80
    // columns are centred on the label, so 60 goes with x 100.
    const auto boldest = [&](int left) {
        Color found = kBlack;
        for (int y = 580; y < 660; ++y)
            for (int x = left; x < left + 80; ++x)
                if (const Color pixel = screen.at(x, y); pixel.r + pixel.b > found.r + found.b)
                    found = pixel;
        return found;
    };
    EXPECT_EQ(boldest(60), kRed);
    EXPECT_EQ(boldest(260), kBlue);
}

TEST_F(SharedPicturesTest, APictureIsCutToAMaskOnceUntilItsFileIsRemoved) {
    Image round(20, 20, kClear);
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x)
            round.at(x, y) = kWhite;
    const std::string mask = pictureFile("mask.png", round);
    const std::string avatar = pictureFile("avatar.png", Image(40, 40, kRed));

    // Holding this frame keeps its texture alive, so the comparisons below cannot be met by a new
    // texture at an old address.
    const Frame cut = textures().masked(avatar, mask);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut.size(), (Size{20, 20}));
    EXPECT_EQ(textures().masked(avatar, mask).texture, cut.texture);

    // A download puts a new picture in the same file, and says so.
    pictureFile("avatar.png", Image(40, 40, kBlue));
    // Rewriting the file changes nothing by itself; the cut made from it goes only when the
    // avatar's path is removed from the cache.
    EXPECT_EQ(textures().masked(avatar, mask).texture, cut.texture);
    textures().remove(avatar);
    Sprite shown(textures().masked(avatar, mask));
    const Image pixels = captureNode(shown);
    EXPECT_EQ(pixels.at(10, 10), kBlue);
    EXPECT_EQ(pixels.at(1, 1).a, 0);
}

TEST_F(SharedPicturesTest, ACutIsSharedWhileShownAndLetGoWhenNothingShowsIt) {
    const std::string mask = pictureFile("mask.png", Image(20, 20, kWhite));
    const int before = Texture::liveCount();
    // Players come and go, each with an avatar file of their own.
    for (int player = 0; player < 200; ++player) {
        const std::string avatar = pictureFile(fmt::format("avatar-{}.png", player), Image(20, 20, kRed));
        auto& seat = app.scene().add<Sprite>(textures().masked(avatar, mask));
        app.advance();
        auto& again = app.scene().add<Sprite>(textures().masked(avatar, mask));
        ASSERT_EQ(again.frame().texture, seat.frame().texture);
        seat.removeFromParent();
        again.removeFromParent();
        app.advance();
    }
    // Even one texture kept for each player would leave the count 200 too high.
    EXPECT_EQ(Texture::liveCount(), before);
}

TEST_F(SharedPicturesTest, AMissingPictureIsNoCutAndOnlyAMissingMaskIsReported) {
    const std::string mask = pictureFile("mask.png", Image(20, 20, kWhite));
    const std::string avatar = pictureFile("avatar.png", Image(20, 20, kRed));

    EXPECT_FALSE(textures().masked("nowhere.png", mask));
    EXPECT_THAT(missingResources(), testing::IsEmpty());
    EXPECT_FALSE(textures().masked(avatar, "nomask.png"));
    // Exactly one entry is allowed, so the missing avatar asked for earlier must not turn up here
    // either.
    EXPECT_THAT(missingResources(), testing::ElementsAre(testing::HasSubstr("nomask.png")));
    // Once the picture is there, it is cut.
    const std::string late = files().absolute("late.png");
    // This failed request must not be remembered, or the same path would still give no cut after
    // the file is written.
    EXPECT_FALSE(textures().masked(late, mask));
    pictureFile("late.png", Image(20, 20, kRed));
    EXPECT_TRUE(textures().masked(late, mask));
}

} // namespace
} // namespace zq
