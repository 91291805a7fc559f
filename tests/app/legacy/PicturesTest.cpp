#include "app/global/format/Strings.h"
#include "app/legacy/InterimImages.h"
#include "app/legacy/QrCode.h"
#include "driver/AppDriver.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/ui/Panel.h"

#include <gmock/gmock.h>

namespace zq::legacy {
namespace {

Image readImage(const std::string& path) {
    return Image::decode(files().read(path).value()).value();
}

struct QrPictures : testing::Test {
    static std::string fileOf(std::string_view text) { return files().absolute("qr_" + getMD5(text) + ".png"); }

    /// The smallest code has 21 modules a side; with the quiet zone that makes 23 of 11 pixels.
    static constexpr int kSide = 253;
    AppDriver app;
    std::vector<std::string> paths;
    std::function<void(const std::string&)> keep = [this](const std::string& path) { paths.push_back(path); };
};

TEST_F(QrPictures, TheCodeStandsUprightAndCentredAboveAWideCaption) {
    const std::string caption = "Scan this code to join the table";
    ASSERT_TRUE(checkQrCodeFile("table", caption));
    const Image image = readImage(fileOf("table" + caption));
    ASSERT_GT(image.width(), kSide);
    ASSERT_GT(image.height(), kSide);
    EXPECT_TRUE(image.isOpaque());

    const int left = (image.width() - kSide) / 2;
    const auto hasFinderAt = [&](int x, int y) {
        std::string diagonal;
        for (int module = -1; module <= 7; ++module)
            diagonal += image.at(left + 11 * (x + module + 1), y * 11 + 11 * (module + 1)) == kBlack ? '#' : '.';
        return diagonal == ".#.###.#.";
    };
    EXPECT_TRUE(hasFinderAt(0, 0));
    EXPECT_TRUE(hasFinderAt(14, 0));
    EXPECT_TRUE(hasFinderAt(0, 14));
}

TEST_F(QrPictures, ASecondRequestUsesTheFileUnlessItIsDamaged) {
    EXPECT_FALSE(createQRCodeByURL("table", {}, keep));
    EXPECT_TRUE(paths.empty());
    app.advance();
    EXPECT_TRUE(createQRCodeByURL("table", {}, keep));
    EXPECT_EQ(paths, std::vector(2, fileOf("table")));

    files().write(fileOf("table"), Image(8, 8, kBlack).encode(Image::Format::Png));
    EXPECT_EQ(checkQrCodeFile("table")->size(), (Size{8, 8}));
    files().write(fileOf("table"), "damaged");
    EXPECT_EQ(checkQrCodeFile("table")->size(), (Size{kSide, kSide}));
}

TEST_F(QrPictures, NothingIsReportedWithoutAFile) {
    const auto before = files().list(files().writablePath());
    for (const std::string& data : {std::string(), std::string(2000, 'x')}) {
        EXPECT_FALSE(checkQrCodeFile(data, "caption"));
        EXPECT_FALSE(createQRCodeByURL(data, "caption", keep));
    }
    EXPECT_THAT(app.log, testing::HasSubstr("[ERROR]-----createQRCodeByURL qrcode failed"));
    files().failChange = [](std::string_view) { return true; };
    EXPECT_FALSE(createQRCodeByURL("table", {}, keep));
    app.settle();
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(files().list(files().writablePath()), before);
}

TEST_F(QrPictures, ThePictureFillsItsParentOrTheGivenBox) {
    auto& parent = app.open<Panel>(Skin(), Size{506, 600});
    int added = 0;
    addQrCodeFileToNode(parent, "table", {.callback = [&] { ++added; }});
    addQrCodeFileToNode(parent, "table", {.box = {kSide, 1}, .anchor = Vec2{}, .position = Vec2{10, 20}});
    addQrCodeFileToNode(parent, "", {.callback = [&] { ++added; }});
    EXPECT_EQ(added, 1);
    ASSERT_EQ(parent.children().size(), 2);
    EXPECT_EQ(parent.children()[0]->boundingBox(), (Rect{0, 47, 506, 506}));
    EXPECT_EQ(parent.children()[1]->boundingBox(), (Rect{10, 20, kSide, kSide}));
}

struct InterimImages : testing::Test {
    AppDriver app;
    Panel& card = app.scene().add<Panel>(Box{.fill = {Color{255, 0, 0}}}, Size{40, 30});
    std::vector<std::pair<bool, std::string>> reports;
    std::function<void(bool, const std::string&)> keep = [this](bool saved, const std::string& path) {
        reports.emplace_back(saved, path);
    };
};

TEST_F(InterimImages, TheFolderLastsUntilItIsCleared) {
    const InterimFolder first = getInterimImgDirPath();
    EXPECT_EQ(first.relativePath, "interimImgs/1768478400/");
    EXPECT_TRUE(files().isDirectory(first.fullPath));
    app.advance(1.5);
    EXPECT_EQ(getInterimImgDirPath().fullPath, first.fullPath);
    clearInterimImageCache();
    EXPECT_FALSE(files().isDirectory("interimImgs"));
    EXPECT_EQ(getInterimImgDirPath().relativePath, "interimImgs/1768478401/");
}

TEST_F(InterimImages, ANodeIsSavedAtTheSizeOfItsBoxAndAFailedWriteIsReported) {
    const std::string path = getInterimImgDirPath().fullPath + "card.jpg";
    card.setScale(2);
    EXPECT_TRUE(saveRenderNodeTexture(card, "card", keep));
    files().failChange = [](std::string_view) { return true; };
    EXPECT_TRUE(saveRenderNodeTexture(card, "card", keep));
    card.removeFromParent();
    app.advance(0.25);
    EXPECT_THAT(reports, testing::ElementsAre(std::pair(true, path), std::pair(false, path)));
    const Image image = readImage(path);
    EXPECT_EQ(image.size(), (Size{80, 60}));
    EXPECT_LT(image.at(40, 30).g, 16);
    EXPECT_GT(image.at(40, 30).r, 240);
}

TEST_F(InterimImages, ANameThatCouldLeaveTheFolderIsRefused) {
    for (const auto name : {"../card", "a/card", "a\\card", "/card", "a..b", ""})
        EXPECT_FALSE(saveRenderNodeTexture(card, name, keep)) << name;
    app.settle();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(files().list("interimImgs").empty());
}

} // namespace
} // namespace zq::legacy
