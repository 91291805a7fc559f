#include "app/global/images/Pictures.h"

#include "app/global/Errands.h"
#include "app/global/format/Strings.h"
#include "app/global/images/ImageDownloader.h"
#include "app/global/images/RemoteImage.h"
#include "app/language/Language.h"
#include "app/platform/Platform.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/scene/Node.h"

namespace zq {
namespace {

bool writeJpeg(const std::string& path, const Image& image) {
    textures().remove(path);
    const std::string bytes = image.encode(Image::Format::Jpeg);
    return !bytes.empty() && files().write(path, bytes);
}

void saveFileToAlbum(const std::string& path, double reportDelay, const std::function<void(bool)>& callback) {
    const auto report = [callback](const std::string& answer) {
        const bool saved = answer == "success";
        if (saved || answer == "fail")
            ShowToastMsg(saved ? Language::SAVE_INALBUM : Language::SAVE_FAILED);
        if (callback)
            callback(saved);
    };
    Platform::pictureSaveLibrary([=](const std::string& answer) { runLater(reportDelay, [=] { report(answer); }); },
                                 path);
}

} // namespace

void captureScreen(const std::function<void(std::optional<std::string>)>& callback) {
    const std::string path = files().absolute("CaptureScreen.jpg");
    if (writeJpeg(path, captureScreen()))
        return callback(path);
    logInfo("Capture screen failed.");
    callback(std::nullopt);
}

void saveImageToAlbum(const std::string& pathOrUrl, std::function<void(bool)> callback) {
    if (const auto file = files().resolve(pathOrUrl))
        return saveFileToAlbum(*file, 0.1, callback);
    downloadRemoteImage(pathOrUrl,
                        {.saveName = interimImageName(pathOrUrl),
                         .onSuccess = [callback](const std::string& path) { saveFileToAlbum(path, 0, callback); },
                         .onFailure = [] { ShowToastMsg(Language::DOWNLOAD_FAILED); },
                         .isInterim = true});
}

bool writeNodeJpeg(Node& node, const std::string& path) {
    const Rect box = node.boundingBox();
    return box.width >= 1 && box.height >= 1 &&
           writeJpeg(path, captureNode(node).resized(static_cast<int>(box.width), static_cast<int>(box.height)));
}

void saveRenderNodeTexture(Node& node, std::string_view fileName,
                           std::function<void(bool, const std::string&)> callback, float scale) {
    if (node.removed())
        return;
    const std::string name =
        fileName.empty() ? fmt::format("capture_{}", wallClock().seconds()) : std::string(fileName);
    const std::string path = files().absolute(fmt::format("{}/{}.jpg", kInterimImageFolder, name));
    node.setScale(scale);
    const bool saved = isContainedPath(name) && writeNodeJpeg(node, path);
    node.setVisible(false);
    if (callback)
        runLater(0.2, [=] { callback(saved, path); });
}

bool shareCustomImgToSDK(std::string_view image) {
    if (const auto path = files().resolve(image)) {
        textures().remove(image);
        if (!path->starts_with(files().writablePath()))
            files().copy(*path, getModuleFileName(*path));
    }
    return false;
}

} // namespace zq
