/*
 * Opens an address in the desktop's own handler once its scheme has been checked. `open` compares
 * the address with the built-in schemes and with those the caller adds, which `mayOpenScheme`
 * filters, then hands it to the replaceable `launcher`. With the default one, `launchBrowser`,
 * true means that the handler process was started, not that a page appeared.
 */
#include "engine/io/UrlOpener.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zq {
namespace {

constexpr std::string_view kSchemes[] = {"https", "http", "market", "itms-apps", "mailto"};
/// Plain http is for the update scene's own addresses, not for one that a caller adds, such as a payment page.
constexpr std::string_view kNeverAdded[] = {"http", "file", "data", "javascript", "vbscript"};

bool isSchemeName(std::string_view scheme) {
    // Unsigned, because `isalnum` has undefined behaviour for a negative char.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme.front())) &&
           std::ranges::all_of(scheme, allowed);
}

} // namespace

bool mayOpenScheme(std::string_view scheme) {
    // Schemes ignore case.
    std::string lower(scheme);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return isSchemeName(scheme) && std::ranges::find(kNeverAdded, lower) == std::end(kNeverAdded);
}

bool launchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    // The address is one argument of its own, so nothing in it needs quoting; the null pointer
    // ends the list.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        logError("cannot start {}", program);
        return false;
    }
    // The handler may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool UrlOpener::open(std::string_view url, const std::vector<std::string>& otherSchemes) const {
    // The colon keeps "http" from matching "httpx:", and the comparison heeds case.
    const auto matches = [&](std::string_view scheme) { return url.starts_with(std::string(scheme) + ':'); };
    const auto addedAndMatches = [&](std::string_view scheme) { return mayOpenScheme(scheme) && matches(scheme); };
    const bool known = std::ranges::any_of(kSchemes, matches) || std::ranges::any_of(otherSchemes, addedAndMatches);
    // Control characters such as line breaks are refused even after a known scheme.
    if (known && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; }))
        return launcher(std::string(url));
    logError("refused to open an address of an unknown kind");
    return false;
}

} // namespace zq
