#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

struct ListedFile {
    std::string md5;
    std::int64_t size = 0;
};

/// By listed path, such as "wusk/res/kit/logo.png".
using FileList = std::map<std::string, ListedFile>;

/// Reads lines of "path|md5|size". Other lines are skipped; of two lines for one path the last holds.
[[nodiscard]] FileList parseMD5List(std::string_view text);

/// A listed path inside the download folder, such as "/res/kit/logo.png". Nothing unless it stays below "src" or "res".
[[nodiscard]] std::optional<std::string> relativePathOf(std::string_view listedPath);

} // namespace zq
