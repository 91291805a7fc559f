#pragma once

// Changes the download folder all at once or not at all. A journal names every file before the first is touched, and
// replaced files are set aside; the change counts from the moment that the journal is deleted.

#include <string>
#include <vector>

namespace zq {

/// Copies files, each named like "/res/a.png", from `sourceFolder` into the download folder, in this order.
/// After a failure the folder is as it was, or will be once `undoUnfinishedInstall` has succeeded.
[[nodiscard]] bool installFiles(const std::string& sourceFolder, const std::vector<std::string>& relativePaths);

/// Takes back an installation that was cut short, and removes the half-written files that it left. The boot calls it
/// before anything reads the download folder.
/// False when the folder still holds a mix of two versions.
[[nodiscard]] bool undoUnfinishedInstall();

} // namespace zq
