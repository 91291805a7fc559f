#pragma once

#include "engine/io/Crypto.h"
#include "support/HttpServer.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {

/// Contents by their path in the download folder, such as "res/a.txt".
using FileSet = std::map<std::string, std::string>;

inline std::string listOf(const FileSet& set) {
    std::string list;
    for (const auto& [path, content] : set)
        list += fmt::format("wusk/{}|{}|{}\n", path, md5Hex(content), content.size());
    return list;
}

/// An update service on loopback that offers version 1.59.
class UpdateService : public HttpServer {
public:
    static constexpr auto kFolder = "/assets_v_1_59/";

    UpdateService() { offer(R"("appVersion": 1, "resVersion": 59)"); }

    /// The members of this platform's version entry.
    void offer(std::string_view members) { serve("/version.json", {fmt::format(R"({{"linux": {{{}}}}})", members)}); }

    [[nodiscard]] static std::string pathOf(std::string_view file) { return fmt::format("{}wusk/{}", kFolder, file); }

    void publish(const FileSet& set, const std::string& moreLines = {}) {
        serve(pathOf("filelist.txt"), {moreLines + listOf(set)});
        for (const auto& [path, content] : set)
            serve(pathOf(path), {content});
    }

    [[nodiscard]] std::ptrdiff_t timesAsked(const std::string& path) const {
        return std::ranges::count(requests(), path, &Request::path);
    }

    /// Settings that switch updates on and lead here.
    [[nodiscard]] std::string settings() const {
        return R"({"G_IS_OPEN_UPDATE": true, "G_HOT_UPDATE_URL_LIST": [{}, {}, {}, {"url": ")" + url() + R"("}]})";
    }
};

} // namespace zq
