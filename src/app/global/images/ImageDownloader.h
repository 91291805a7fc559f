#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zq {

/// Under the writable path. The first is emptied at each start and on each visit to the login scene.
inline constexpr std::string_view kInterimImageFolder = "remoteImgs";
inline constexpr std::string_view kKeptImageFolder = "remoteKeepImgs";

struct ImageRequest {
    /// A name inside the folder, or an absolute path. Never text from outside.
    std::string saveName;
    std::function<void(const std::string& path)> onSuccess;
    std::function<void()> onFailure;
    /// Goes ahead of those that wait.
    bool prior = false;
    bool isInterim = false;
};

/// Fetches a picture to disk, one at a time; a file that is already there is reported at once.
/// Requests for an address that is under way share its download and its path.
void downloadRemoteImage(const std::string& url, ImageRequest request);

/// Empties the interim folder and forgets every request.
void clearRemoteImageCache();

} // namespace zq
