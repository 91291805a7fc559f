/*
 * Makes a uniquely named folder under the system's temporary path and removes it in the
 * destructor, ignoring errors.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace zq {

namespace fs = std::filesystem;

TempFolder::TempFolder() : root_(fs::temp_directory_path() / "zelqorix-XXXXXX") {
    if (!::mkdtemp(root_.data()))
        throw std::runtime_error("cannot create " + root_);
    // Added only now, as mkdtemp needs the name to end in its six X's.
    root_ += '/';
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string TempFolder::put(std::string_view name, std::string_view content) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace zq
