#include "app/update/Installer.h"

#include "app/global/format/Strings.h"
#include "engine/io/Files.h"
#include "host/DownloadDir.h"

#include <algorithm>

namespace zq {
namespace {

/// A line of the journal is one of these and a relative path.
constexpr char kAdded = '+';
constexpr char kReplaced = '=';

std::string installed(std::string_view path) {
    return files().absolute(kDownloadFolder).append(path);
}

std::string setAside(std::string_view path = {}) {
    return installed("/undo").append(path);
}

std::string journal() {
    return setAside("/journal.txt");
}

bool install(const std::string& sourceFolder, const std::string& path) {
    if (files().exists(installed(path)) && !files().rename(installed(path), setAside(path)))
        return false;
    return createCopyfiles(installed(""), path) && copyFile(sourceFolder + path, installed(path));
}

/// Harmless for a step that was never taken or has been undone already.
bool undo(std::string_view step) {
    if (step.size() < 2 || !isContainedPath(step.substr(2)))
        return true;
    const std::string_view path = step.substr(1);
    if (step.front() == kAdded)
        return !files().exists(installed(path)) || files().remove(installed(path));
    return !files().exists(setAside(path)) || files().rename(setAside(path), installed(path));
}

} // namespace

bool installFiles(const std::string& sourceFolder, const std::vector<std::string>& relativePaths) {
    // Files that an earlier installation left aside must never be taken for this one's.
    if (!undoUnfinishedInstall() || !deleteDownloadDir(setAside()))
        return false;

    std::string steps;
    for (const std::string& path : relativePaths)
        steps += (files().exists(installed(path)) ? kReplaced : kAdded) + path + '\n';
    if (files().write(journal(), steps) &&
        std::ranges::all_of(relativePaths, [&](const std::string& path) { return install(sourceFolder, path); }) &&
        files().remove(journal())) {
        deleteDownloadDir(setAside());
        return true;
    }
    std::ignore = undoUnfinishedInstall();
    return false;
}

/// A copy that a kill cut short is never read, but would stay for good.
void removeDrafts() {
    const std::string root = installed("/");
    for (const std::string& path : files().list(root))
        if (isDraft(path))
            files().remove(root + path);
}

bool undoUnfinishedInstall() {
    removeDrafts();
    if (!files().exists(journal()))
        return true;
    const auto steps = files().read(journal());
    return steps && std::ranges::all_of(split(*steps, '\n'), undo) && deleteDownloadDir(setAside());
}

} // namespace zq
