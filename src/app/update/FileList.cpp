#include "app/update/FileList.h"

#include "app/global/format/Strings.h"
#include "engine/io/Files.h"
#include "host/DownloadDir.h"

namespace zq {

FileList parseMD5List(std::string_view text) {
    FileList list;
    for (const std::string& line : split(text, '\n')) {
        const auto fields = split(line, '|');
        if (const auto size = fields.size() == 3 ? parseInteger(fields[2]) : std::nullopt; size && *size >= 0)
            list[fields[0]] = {fields[1], *size};
    }
    return list;
}

std::optional<std::string> relativePathOf(std::string_view listedPath) {
    if (!listedPath.starts_with(kDownloadFolder) || !isContainedPath(listedPath))
        return std::nullopt;
    const std::string path(listedPath.substr(kDownloadFolder.size()));
    return path.starts_with("/src/") || path.starts_with("/res/") ? std::optional(path) : std::nullopt;
}

} // namespace zq
