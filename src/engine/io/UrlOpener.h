#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// Starts the desktop's handler for an address, without a shell.
bool launchBrowser(const std::string& url);

/// Whether a caller may add this scheme to those that `UrlOpener` opens: a scheme name, and none whose pages would
/// come unencrypted, from local files, inline or as a script.
[[nodiscard]] bool mayOpenScheme(std::string_view scheme);

/// Opens pages outside the app.
class UrlOpener {
public:
    /// Refuses all but web, store and mail addresses and those of `otherSchemes` that `mayOpenScheme` allows: the
    /// desktop would open local files too.
    bool open(std::string_view url, const std::vector<std::string>& otherSchemes = {}) const;

    /// Tests put a recorder here.
    std::function<bool(const std::string& url)> launcher = launchBrowser;
};

UrlOpener& urlOpener();

} // namespace zq
