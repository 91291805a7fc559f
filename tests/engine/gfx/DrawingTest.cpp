/*
 * Draws scenes through the test driver and checks single pixels of the captured screen, which is
 * 720 rows high and counted from the top, while nodes are placed from the bottom. Other tests
 * cover text boxes, encoding and decoding of pictures, and the texture cache, with its loads in
 * the background and its prefetches. `missingResources` serves as a witness that nothing was
 * reported missing along the way.
 */
#include "driver/Driver.h"
#include "engine/core/Missing.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Widgets.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

constexpr Color kRed{255, 0, 0};

struct DrawingTest : testing::Test {
    // The name is the same for each picture, so a second call replaces the first file under the
    // same path. The prefetch test relies on that.
    static std::string pictureFile(const Image& image) {
        files().write("picture.png", image.encode(Image::Format::Png));
        return files().absolute("picture.png");
    }

    Driver app;
};

// The panel covers 0 to 100 on both axes, which on the screen is columns 0 to 99 and rows 620 to
// 719. The pixel at (99, 620) is its upper right corner, and the black ones lie just beyond its
// right and upper edges. The child is far larger and white, so the red at half strength can come
// only from the parent.
TEST_F(DrawingTest, ClipTintAndOpacityReachTheChildrenWithYUp) {
    auto& window = app.scene().add<Panel>(Skin(), Size{100, 100});
    window.setPosition({50, 50});
    window.setClipping(true);
    window.setColor(kRed);
    window.setOpacity(128);
    window.add<Sprite>(Frame::of(Image(400, 400, kWhite)));

    const Image screen = captureScreen();
    EXPECT_NEAR(screen.at(99, 620).r, 128, 2);
    EXPECT_EQ(screen.at(99, 620).g, 0);
    EXPECT_EQ(screen.at(100, 620), kBlack);
    EXPECT_EQ(screen.at(99, 619), kBlack);
}

// The first capture is the measure for the three after it, by which time a shrunk copy may have
// taken the picture's place. They must match exactly, not nearly.
TEST_F(DrawingTest, APictureDrawnSmallerLooksTheSameWhenItComesFromItsShrunkCopy) {
    Image picture(90, 60);
    // Colour and alpha both vary, so a copy that is shifted or blended otherwise shows.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = Color{static_cast<std::uint8_t>(x * 2), 40, static_cast<std::uint8_t>(y * 4)}.withAlpha(
                static_cast<std::uint8_t>(100 + x));
    auto& sprite = app.scene().add<Sprite>(Frame::of(picture));
    sprite.setSize({36, 24});
    sprite.setPosition({100, 100});
    sprite.setOpacity(200);

    const Image direct = captureScreen();
    EXPECT_NE(direct.at(100, 620), kBlack);
    for (int frame = 0; frame < 3; ++frame) {
        const Image copied = captureScreen();
        // The sprite covers columns 82 to 118 and rows 608 to 632; the margin around it shows
        // whether a copy spills over its edge.
        for (int y = 600; y < 640; ++y)
            for (int x = 70; x < 130; ++x)
                ASSERT_EQ(copied.at(x, y), direct.at(x, y)) << x << ',' << y << " at frame " << frame;
    }
}

// A quarter swept from the top fills the upper right of the picture, and in reverse the upper
// left. One point in each of these corners tells the two apart.
TEST_F(DrawingTest, ARadialTimerSweepsFromTheTopEitherWay) {
    auto& timer = app.scene().add<RadialTimer>(pictureFile(Image(40, 40, kRed)));
    timer.setPercent(25);
    const auto upperCorners = [&] {
        const Image picture = captureNode(timer);
        return std::pair(picture.at(5, 10).a > 0, picture.at(35, 10).a > 0);
    };
    EXPECT_EQ(upperCorners(), std::pair(false, true));
    timer.setReverse(true);
    EXPECT_EQ(upperCorners(), std::pair(true, false));
}

TEST_F(DrawingTest, TextStaysInsideItsBoxInEveryOverflowMode) {
    constexpr Size kBox{160, 60};
    for (const Overflow overflow : {Overflow::Wrap, Overflow::Shrink, Overflow::Ellipsis}) {
        // One text mixes three scripts and has spaces to break at; the other is a single word of
        // 500 letters with none.
        for (const std::string& text :
             {std::string("Withdraw ₹1,00,000 提现 निकासी to your bank"), std::string(500, 'W')}) {
            Label label(text, {.overflow = overflow});
            label.setSize(kBox);
            // The lower bound keeps a label that shows next to nothing from passing.
            EXPECT_THAT(label.textSize().width, testing::AllOf(testing::Gt(100), testing::Le(kBox.width))) << text;
            EXPECT_LE(label.textSize().height, kBox.height) << text;
        }
    }
    EXPECT_THAT(missingResources(), testing::IsEmpty());
}

TEST_F(DrawingTest, PicturesSurviveEncodingAndHostileOnesAreRefused) {
    const Image image(8, 4, kRed);
    std::string png = image.encode(Image::Format::Png);
    EXPECT_EQ(Image::decode(png).value().at(7, 3), kRed);
    // JPEG loses a little, hence the tolerance.
    EXPECT_NEAR(Image::decode(image.encode(Image::Format::Jpeg)).value().at(7, 3).r, 255, 4);

    // Refused in turn: a PNG cut short, a format that is not a bitmap, and a picture 8193 pixels
    // wide.
    EXPECT_FALSE(Image::decode(png.substr(0, 40)));
    EXPECT_FALSE(Image::decode("<svg/>"));
    EXPECT_FALSE(Image::decode(Image(8193, 1).encode(Image::Format::Png)));
}

// Three loads are asked for but only two answers come: the cancelled one stays silent, and the
// absent file answers with an empty frame rather than not at all.
TEST_F(DrawingTest, ALoadInTheBackgroundAnswersUnlessItWasDropped) {
    const std::string path = pictureFile(Image(8, 4, kRed));
    std::vector<Size> sizes;
    const auto record = [&](const Frame& frame) { sizes.push_back(frame.size()); };
    textures().loadAsync(path, record).cancel();
    const Subscription found = textures().loadAsync(path, record);
    const Subscription absent = textures().loadAsync("nowhere.png", record);
    app.advance();
    EXPECT_THAT(sizes, testing::ElementsAre(Size{8, 4}, Size{}));
}

TEST_F(DrawingTest, APrefetchIsQuietAndGivesWayToAFileThatWasReplaced) {
    const std::string path = pictureFile(Image(8, 4, kRed));
    textures().prefetch(path);
    textures().prefetch("nowhere.png");
    EXPECT_THAT(missingResources(), testing::IsEmpty());
    EXPECT_EQ(textures().frame(path).size(), (Size{8, 4}));

    // The second removal comes right after the prefetch, whose picture may still be on its way.
    // The old 8 by 4 picture must not turn up once the file holds one of 2 by 2.
    textures().remove(path);
    textures().prefetch(path);
    textures().remove(path);
    pictureFile(Image(2, 2, kRed));
    EXPECT_EQ(textures().frame(path).size(), (Size{2, 2}));
    EXPECT_FALSE(textures().find("nowhere.png"));
}

} // namespace
} // namespace zq
