#pragma once

#include <string>
#include <string_view>

namespace zq {

/// A fresh folder that goes, with all it holds, when this object does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// The absolute path of something in the folder; of the folder itself, it ends in "/".
    [[nodiscard]] std::string path(std::string_view name = {}) const { return root_ + std::string(name); }
    /// Creates a file with its folders and returns its path.
    std::string put(std::string_view name, std::string_view content) const;

private:
    std::string root_;
};

} // namespace zq
