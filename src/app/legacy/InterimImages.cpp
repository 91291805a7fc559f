#include "app/legacy/InterimImages.h"

#include "app/global/Errands.h"
#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

namespace zq::legacy {
namespace {

constexpr std::string_view kRootFolder = "interimImgs";

struct Run {
    std::int64_t firstRequest = wallClock().seconds();
};
constinit Service<Run> g_run;

bool isPlainFileName(std::string_view name) {
    return isContainedPath(name) && name.find('/') == name.npos && name.find("..") == name.npos;
}

bool writeJpeg(Node& node, const std::string& path) {
    const Rect box = node.boundingBox();
    if (box.width < 1 || box.height < 1)
        return false;
    const Image image = captureNode(node).resized(static_cast<int>(box.width), static_cast<int>(box.height));
    textures().remove(path);
    return files().write(path, image.encode(Image::Format::Jpeg));
}

} // namespace

InterimFolder getInterimImgDirPath() {
    const std::string folder = fmt::format("{}/{}/", kRootFolder, services().require(g_run).firstRequest);
    files().createDirectory(folder);
    return {files().writablePath() + folder, folder};
}

void clearInterimImageCache() {
    files().remove(kRootFolder);
    services().remove(g_run);
}

bool saveRenderNodeTexture(Node& node, std::string_view fileName,
                           std::function<void(bool, const std::string&)> callback) {
    if (node.removed() || !isPlainFileName(fileName))
        return false;
    const std::string path = fmt::format("{}{}.jpg", getInterimImgDirPath().fullPath, fileName);
    // An older file of that name must not pass for this one.
    const bool written = writeJpeg(node, path);
    if (callback)
        runLater(0.2, [=] { callback(written && files().exists(path), path); });
    return true;
}

} // namespace zq::legacy
