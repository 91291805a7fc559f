/*
 * Parses the same bytes as a version record and as a file list, and checks where each accepted
 * file would land. An entry that escapes the two download folders or has a negative size ends in
 * an exception, which the fuzzer reports as a crash.
 */
#include "fuzz/Targets.h"

#include "app/update/FileList.h"
#include "app/update/UpdateQuickCheckTool.h"
#include "host/NativeBridge.h"

#include <filesystem>
#include <stdexcept>

namespace zq {
namespace {

void run(AppDriver&, std::string_view input) {
    std::ignore = UpdateQuickCheckTool::takeAnswer(input);
    for (const auto& [listed, file] : parseMD5List(input)) {
        const auto relative = relativePathOf(listed);
        if (!relative)
            continue;
        // Normalising resolves the dots without touching the disk: downloads/src/../res/./a
        // becomes downloads/res/a and passes, while downloads/res/../../a becomes a and throws.
        const std::string landsAt = std::filesystem::path("downloads" + *relative).lexically_normal().c_str();
        if (file.size < 0 || !(landsAt.starts_with("downloads/res/") || landsAt.starts_with("downloads/src/")))
            throw std::logic_error("accepted " + listed);
    }
}

std::vector<std::string> seeds() {
    const std::string record = R"({"appVersion": 1, "resVersion": 59, "testId": "7|8", "testAppVersion": 2,
        "testResVersion": 60, "prohibitVersions": "1.57|1.56", "appStoreVersion": "3", "appUrl": "https://example.com/",
        "appDesc": "New tables", "whatsApp": "1", "email": "help@example.com"})";
    return {
        "wusk/res/kit/logo.png|0123456789abcdef0123456789abcdef|512\r\nwusk/src/../res/./"
        "a|0123456789abcdef0123456789abcdef|0\n",
        R"({")" + std::string(platformName()) + R"(": )" + record + "}",
    };
}

} // namespace

const FuzzTarget kUpdateFiles{"update", run, seeds};

} // namespace zq
