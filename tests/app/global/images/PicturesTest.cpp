/*
 * Covers saving, capturing and sharing pictures and the animations cut from them. Pictures are
 * plain white and differ in size, so a size or area is enough to tell which one is shown or was
 * written. The scripted phone stands in for the album and answers when a test tells it to, and
 * callbacks gather their results in one list.
 */
#include "app/global/images/Pictures.h"

#include "app/global/images/Effects.h"
#include "app/language/Language.h"
#include "driver/AppDriver.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/ui/Sprite.h"
#include "support/HttpServer.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

struct Pictures : testing::Test {
    /// Returns its path.
    static std::string picture(const std::string& name, int width, int height) {
        files().write(name, Image(width, height, kWhite).encode(Image::Format::Png));
        return files().absolute(name);
    }

    ScriptedPhone phone{TargetPlatform::Android};
    AppDriver app;
    Sprite& sprite = app.show<Sprite>(Frame::of(Image(20, 10, kWhite)));
    std::vector<bool> outcomes;
    std::function<void(bool)> record = [this](bool saved) { outcomes.push_back(saved); };
};

TEST_F(Pictures, ThePlayerIsToldWhatTheAlbumAnswered) {
    // An answer outside the two known ones shows no toast but still counts as not saved.
    const std::pair<const char*, std::string_view> cases[] = {
        {"success", Language::SAVE_INALBUM}, {"fail", Language::SAVE_FAILED}, {"maybe", ""}};
    for (const auto& [answer, toast] : cases) {
        saveImageToAlbum(picture("a.png", 1, 1), record);
        phone.callback(answer);
        app.advance(0.15);
        EXPECT_EQ(app.takeToast(), toast);
    }
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
}

TEST_F(Pictures, AnAddressIsDownloadedForTheAlbumFirst) {
    HttpServer server;
    server.serve("/a", {"bytes"});
    // Nothing is served here, so the download fails with a toast. Its callback stays silent, and
    // the phone is asked to save just the other picture.
    saveImageToAlbum(server.url("/gone"), record);
    saveImageToAlbum(server.url("/a"), record);
    finishRequests(http());
    EXPECT_EQ(app.toast(), Language::DOWNLOAD_FAILED);
    EXPECT_THAT(phone.takeCalls(), ElementsAre(testing::EndsWith(files().list("remoteImgs").at(0))));
    phone.callback("success");
    app.advance();
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(Pictures, CapturesAreWrittenOrReportedAsFailed) {
    const auto capture = [&] {
        captureScreen([&](const auto& path) { record(path.has_value()); });
        saveRenderNodeTexture(
            sprite, "card", [&](bool saved, const std::string&) { record(saved); }, 2);
        app.advance(0.25);
    };
    capture();
    EXPECT_EQ(textures().image(files().absolute("CaptureScreen.jpg")).value().size(), kDesignSize);
    // The sprite is 20 by 10 and the scale is 2.
    EXPECT_EQ(textures().image(files().absolute("remoteImgs/card.jpg")).value().size(), (Size{40, 20}));
    EXPECT_FALSE(sprite.visible());

    // With writes failing, both kinds of capture must report false instead of a path that holds
    // nothing.
    files().failChange = [](std::string_view) { return true; };
    capture();
    EXPECT_THAT(outcomes, ElementsAre(true, true, false, false));
}

TEST_F(Pictures, SharingCopiesThePictureButClaimsNoSuccess) {
    // The copy is made, yet the result is false, so callers must not read it as a missing picture.
    EXPECT_FALSE(shareCustomImgToSDK("noplist/icon.png"));
    EXPECT_TRUE(files().exists(files().absolute("icon.png")));
}

TEST_F(Pictures, AnEffectPlaysItsNumberedFrames) {
    picture("fx01.png", 1, 1);
    picture("fx02.png", 2, 2);
    // The pattern is filled with numbers from 1, giving fx01 and fx02.
    const EffectTable effects{{5, {files().absolute("fx%02d.png"), 2}}};
    // Two frames share one second: at 0.4 s the width is 1, at 0.8 s it is 2, and at 1.2 s the
    // sprite has its own 20 back. The later call with false stays on the last frame.
    sprite.run(createEffect(5, effects, 1));
    std::vector<float> widths;
    for (int step = 0; step < 3; ++step) {
        app.advance(0.4);
        widths.push_back(sprite.size().width);
    }
    sprite.run(createEffectFromLocal(5, effects, 1, false));
    app.advance(1.2);
    widths.push_back(sprite.size().width);
    EXPECT_THAT(widths, ElementsAre(1, 2, 20, 2));
}

TEST_F(Pictures, FramesAreCutFromAStripOrAGrid) {
    const std::string grid = picture("grid.png", 30, 20);
    EXPECT_EQ(createEffectFromSinglePng(grid, 10, 20).frames.at(1).area, (Rect{0, 0, 20, 20}));
    EXPECT_TRUE(createEffectFromSinglePng("gone.png", 10, 20).frames.empty());

    // Two rows and three columns cut the 30 by 20 picture into cells of 10 by 10.
    sprite.run(getAnimationByImg(grid, 2, 3));
    app.advance(0.3);
    EXPECT_EQ(sprite.frame().area, (Rect{10, 10, 10, 10}));
    app.advance(0.4);
    EXPECT_EQ(sprite.frame().area, (Rect{0, 0, 10, 10}));
}

TEST(DirectionArrows, TurnWithTheSeat) {
    // Rows are seats and columns are the offsets -1, 0 and 1. Moving on one seat shifts the row by
    // one: up is offset 0 for seat 1 and offset 1 for seat 2.
    const char* expected[4][3] = {
        {"left", "up", "right"}, {"down", "left", "up"}, {"right", "down", "left"}, {"up", "right", "down"}};
    for (int seat = 1; seat <= 4; ++seat)
        for (int offset = -1; offset <= 1; ++offset)
            EXPECT_EQ(getChuDirArrowImg(seat, offset).image,
                      fmt::format("game/chuDir_{}.png", expected[seat - 1][offset + 1]));
    // An unknown seat has no position and an unknown offset no image, so callers have to test both
    // before use.
    EXPECT_FALSE(getChuDirArrowImg(5, 0).position || getChuDirArrowImg(1, 2).image);

    const AppDriver app;
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_TRUE(files().exists(*getChuDirArrowImg(seat, 0).image)) << seat;
}

} // namespace
} // namespace zq
