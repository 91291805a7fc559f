/*
 * Looks at the paths that two environment variables give, and describes the first that exists but
 * is neither a regular file nor a folder. Only `stat` touches them; opening a pipe could block.
 */
#include "engine/io/Certificates.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <string_view>
#include <sys/stat.h>

namespace zq {

std::optional<std::string> unreadableCertificates() {
    // Where a TLS library may read certificates from, as a file, and as folders apart by ":".
    for (const auto& [variable, many] : {std::pair{"SSL_CERT_FILE", false}, std::pair{"SSL_CERT_DIR", true}}) {
        const char* value = std::getenv(variable);
        for (std::string_view rest = value ? value : ""; !rest.empty();) {
            // For "a:b" the end is 1, then the missing ":" gives `npos`, which `min` turns into
            // the rest's length.
            const std::size_t end = many ? std::min(rest.find(':'), rest.size()) : rest.size();
            const std::string path(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            struct stat about {};
            if (!path.empty() && ::stat(path.c_str(), &about) == 0 && !S_ISREG(about.st_mode) &&
                !S_ISDIR(about.st_mode))
                return fmt::format("{} names {}, which is neither a file nor a folder", variable, path);
        }
    }
    return std::nullopt;
}

} // namespace zq
