#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// Starts the desktop's handler for an address, without a shell.
bool launchBrowser(const std::string& url);

/// Opens pages outside the app.
class UrlOpener {
public:
    /// Refuses all but web, store and mail addresses and `otherSchemes`: the desktop would open local files too.
    bool open(std::string_view url, const std::vector<std::string>& otherSchemes = {}) const;

    /// Tests put a recorder here.
    std::function<bool(const std::string& url)> launcher = launchBrowser;
};

UrlOpener& urlOpener();

} // namespace zq
