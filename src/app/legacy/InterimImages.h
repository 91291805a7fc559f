#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zq {
class Node;
}

// Pictures of nodes, in a folder for each run of the app.
namespace zq::legacy {

/// Both end in "/".
struct InterimFolder {
    std::string fullPath;
    /// From the writable folder.
    std::string relativePath;
};

/// Creates this run's folder when it is missing.
InterimFolder getInterimImgDirPath();
/// Removes the folders of all runs; the next request starts a new one.
void clearInterimImageCache();

/// Writes a node to `fileName` + ".jpg" in this run's folder and reports a moment later. Refuses, with false and no
/// callback, a removed node and a name that has a separator or "..".
bool saveRenderNodeTexture(Node& node, std::string_view fileName,
                           std::function<void(bool saved, const std::string& path)> callback = {});

} // namespace zq::legacy
