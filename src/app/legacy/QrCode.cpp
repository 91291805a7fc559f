/*
 * Turns a string into a QR picture, with an icon in the middle and an optional caption below, and
 * keeps the result as a PNG whose name is derived from both texts. checkQrCodeFile and
 * createQRCodeByURL look for the kept picture first and draw only when there is none. The former
 * yields a sprite, which addQrCodeFileToNode scales and places in a parent; the latter hands out
 * the path of the file. Drawing encodes the data, paints the modules, arranges them in a node tree
 * and captures that tree as an image.
 */
#include "app/legacy/QrCode.h"

#include "app/global/Errands.h"
#include "app/global/PrintLog.h"
#include "app/global/format/Strings.h"
#include "app/global/ui/NodeHelpers.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cmath>
#include <qrcodegen.hpp>
#include <span>

namespace zq::legacy {
namespace {

constexpr int kModuleSide = 11;
constexpr int kQuietModules = 1;

// The caption is part of the hash because it is part of the picture: the same data under another
// caption gets its own file.
std::string cachePath(std::string_view data, std::string_view caption) {
    return files().absolute(fmt::format("qr_{}.png", getMD5(fmt::format("{}{}", data, caption))));
}

std::optional<qrcodegen::QrCode> encode(std::string_view data) {
    try {
        // The highest correction level makes up for the modules that the icon covers. It also
        // lowers the amount of data that fits, and the library throws when there is too much.
        return qrcodegen::QrCode::encodeBinary({data.begin(), data.end()}, qrcodegen::QrCode::Ecc::HIGH);
    } catch (const std::length_error&) {
        print_log("[ERROR]-----createQRCodeByURL qrcode failed");
        return std::nullopt;
    }
}

Image paintModules(const qrcodegen::QrCode& code) {
    // A code of 21 modules gives (21 + 2) * 11 = 253 pixels. In the outermost 11 pixels the module
    // index is -1 or 21, for which getModule answers false, so the border stays white.
    const int side = (code.getSize() + 2 * kQuietModules) * kModuleSide;
    Image image(side, side, kWhite);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (code.getModule(x / kModuleSide - kQuietModules, y / kModuleSide - kQuietModules))
                image.at(x, y) = kBlack;
    return image;
}

Image draw(const qrcodegen::QrCode& code, std::string_view caption) {
    const auto sheet = create<Panel>(Box{.fill = {kWhite}});
    auto& modules = sheet->add<Sprite>(Frame::of(paintModules(code)));
    const float side = modules.size().width;
    auto& label = sheet->addChild(
        newTTFLabel({.text = std::string(caption), .size = 30, .color = kBlack, .align = Align::Center}));
    // An empty caption takes no height. Any other height is rounded up, so that the modules above
    // it still start on a whole pixel.
    const float lift = caption.empty() ? 0 : std::ceil(label.size().height);
    const float width = std::max(side, std::ceil(label.size().width));

    sheet->setSize({width, side + lift});
    label.setPosition({width / 2, lift / 2});
    // On whole pixels, so that the modules keep sharp edges.
    modules.setPosition({std::floor((width - side) / 2) + side / 2, lift + side / 2});

    // A long caption must not let the icon hide more than error correction can make up for.
    const float iconSide = std::min(width / 5, side / 4);
    // For a 253 pixel code the icon is 50.6 wide while the sheet is no wider than the code; a wide
    // caption can raise that to 63.25 at most.
    auto& icon = sheet->add<Sprite>("noplist/icon.png");
    icon.setSize({iconSide, iconSide});
    icon.setPosition(modules.position());

    // Blending leaves soft edges slightly transparent.
    Image image = captureNode(*sheet);
    for (Color& pixel : std::span(image.data(), image.width() * image.height()))
        pixel = blend(pixel, kWhite);
    return image;
}

std::optional<Image> drawAndSave(std::string_view data, std::string_view caption) {
    const auto code = encode(data);
    if (!code)
        return std::nullopt;
    Image image = draw(*code, caption);
    files().write(cachePath(data, caption), image.encode(Image::Format::Png));
    return image;
}

} // namespace

std::unique_ptr<Sprite> checkQrCodeFile(std::string_view data, std::string_view caption) {
    if (data.empty())
        return nullptr;
    auto image = textures().image(cachePath(data, caption));
    if (!image)
        image = drawAndSave(data, caption);
    return image ? create<Sprite>(Frame::of(std::move(*image))) : nullptr;
}

void addQrCodeFileToNode(Node& parent, std::string_view data, const QrCodeOptions& options) {
    // A removed parent is ruled out before anything is drawn. Without a picture the callback is
    // not called either.
    auto picture = parent.removed() ? nullptr : checkQrCodeFile(data, options.caption);
    if (!picture)
        return;
    // Only the width counts, and the scale is uniform: a 253 pixel picture in a box 506 wide is
    // doubled, whatever the height of the box.
    const Size box = options.box.width > 0 ? options.box : parent.size();
    picture->setScale(box.width / picture->size().width);
    picture->setAnchor(options.anchor.value_or(picture->anchor()));
    picture->setPosition(options.position.value_or(parent.size().center()));
    parent.addChild(std::move(picture));
    if (options.callback)
        options.callback();
}

bool createQRCodeByURL(std::string_view data, std::string_view caption,
                       std::function<void(const std::string&)> callback) {
    if (data.empty())
        return false;
    const std::string path = cachePath(data, caption);
    if (files().exists(path)) {
        if (callback)
            callback(path);
        return true;
    }
    if (drawAndSave(data, caption) && callback) {
        // The path and the callback are copied, since this runs after the function has returned.
        // The file is looked for again because drawAndSave does not tell whether writing it
        // succeeded.
        runLater(0.01, [path, callback] {
            if (!files().exists(path))
                return;
            logInfo("qrcodeFile is {}", path);
            callback(path);
        });
    }
    return false;
}

} // namespace zq::legacy
