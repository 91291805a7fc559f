#include "host/DownloadDir.h"

#include "engine/io/Files.h"

namespace zq {
namespace {

std::string downloadRoot() {
    return files().absolute(kDownloadFolder);
}

} // namespace

std::string createDownloadDir(std::string_view subfolder) {
    const std::string folder = downloadRoot().append(subfolder);
    if (!files().isDirectory(folder))
        files().createDirectory(folder);
    return folder;
}

bool createCopyfiles(std::string_view root, std::string_view relativePath) {
    if (relativePath.starts_with('/'))
        relativePath.remove_prefix(1);
    const std::string file = std::string(root).append("/").append(relativePath);
    return isContainedPath(relativePath) && files().createDirectory(file.substr(0, file.rfind('/')));
}

bool copyFile(std::string_view source, std::string_view target) {
    return files().copy(source, target);
}

bool deleteDownloadDir(std::string_view folder) {
    if (folder.ends_with('/'))
        folder.remove_suffix(1);
    const std::string root = downloadRoot();
    const bool inside = folder.starts_with(root + '/') && isContainedPath(folder.substr(root.size() + 1));
    return (inside || folder == root) && files().remove(folder);
}

} // namespace zq
