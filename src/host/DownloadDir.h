#pragma once

#include <string>
#include <string_view>

namespace zq {

/// Under the writable path; hot updates land here.
inline constexpr std::string_view kDownloadFolder = "wusk";
inline constexpr std::string_view kFileListName = "filelist.txt";
/// The stored text that says which resource version the download folder holds.
inline constexpr std::string_view kResVersionKey = "hot_update_version";

/// Creates the download folder, or a folder in it such as "/tmp", and returns its path without a final "/".
std::string createDownloadDir(std::string_view subfolder = {});

/// Creates the folders that a file such as "/res/a/b.png" needs under `root`. A path that leads out of it fails.
bool createCopyfiles(std::string_view root, std::string_view relativePath);

bool copyFile(std::string_view source, std::string_view target);

/// Deletes the download folder or something in it, and refuses any other path.
bool deleteDownloadDir(std::string_view folder);

} // namespace zq
