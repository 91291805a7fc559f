/*
 * Saves pictures of nodes as JPEG files in a folder named after the second of the run's first
 * request. The folder name lives in a service that is made on demand and dropped when the cache is
 * cleared, so later saves go to a new run's folder.
 */
#include "app/legacy/InterimImages.h"

#include "app/global/Errands.h"
#include "app/global/images/Pictures.h"
#include "engine/core/Clock.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

namespace zq::legacy {
namespace {

constexpr std::string_view kRootFolder = "interimImgs";

struct Run {
    // Read once, when the record is made, so that all requests until the next clearing share one
    // folder.
    std::int64_t firstRequest = wallClock().seconds();
};
constinit Service<Run> g_run;

bool isPlainFileName(std::string_view name) {
    // With no separator allowed, the file lands directly in the run's folder.
    return isContainedPath(name) && name.find('/') == name.npos && name.find("..") == name.npos;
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
    const bool written = writeNodeJpeg(node, path);
    // Existence is tested when the report is made, not at the time of writing, so a cache cleared
    // in between is reported as not saved.
    if (callback)
        runLater(0.2, [=] { callback(written && files().exists(path), path); });
    return true;
}

} // namespace zq::legacy
