#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// The packaged resources and the writable folder. Reads take an absolute path or a name under the search paths;
/// changes take an absolute path or one relative to the writable path, and answer whether they succeeded.
/// Main thread only, except for reads of absolute paths.
class Files {
public:
    /// `packageRoot` holds "res/", the first search path, and "filelist.txt". The writable folder is created.
    Files(std::string_view packageRoot, std::string_view writablePath);

    /// Both are absolute and end in "/".
    [[nodiscard]] const std::string& packageRoot() const { return packageRoot_; }
    [[nodiscard]] const std::string& writablePath() const { return writablePath_; }

    /// Highest priority first. A relative folder lies under the package root.
    void setSearchPaths(const std::vector<std::string>& folders);
    void addSearchPath(std::string_view folder);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// Forgets where names were found. Changes made through this object do so by themselves.
    void purgeCachedEntries() { found_.clear(); }

    /// The absolute path of a file that exists.
    [[nodiscard]] std::optional<std::string> resolve(std::string_view name) const;
    [[nodiscard]] bool exists(std::string_view name) const { return resolve(name).has_value(); }
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    [[nodiscard]] std::optional<std::uint64_t> size(std::string_view name) const;

    /// Where a change to `path` would land.
    [[nodiscard]] std::string absolute(std::string_view path) const;
    [[nodiscard]] bool isDirectory(std::string_view path) const;
    /// Every file below a folder, relative to it and sorted.
    [[nodiscard]] std::vector<std::string> list(std::string_view folder) const;

    /// Replaces the file in one step, so that a crash leaves the old content or the new. Only the owner may read it.
    /// Like `append`, `copy` and `rename`, it creates the missing folders.
    bool write(std::string_view path, std::string_view content);
    bool append(std::string_view path, std::string_view content);
    /// As safe as `write`.
    bool copy(std::string_view sourceName, std::string_view path);
    /// Moves a file, in place of one that is there, or a folder.
    bool rename(std::string_view from, std::string_view to);
    /// Deletes a file, or a folder with all it holds; true also when there was nothing.
    bool remove(std::string_view path);
    bool createDirectory(std::string_view path);

    /// For tests: asked before every change, which fails untried when the answer is true.
    std::function<bool(std::string_view path)> failChange;

private:
    bool change(std::string_view path, const std::function<bool(const std::string&)>& apply);

    std::string packageRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::map<std::string, std::string, std::less<>> found_;
};

/// Whether a file is one that `write` had not finished, as a kill leaves it: named like "a.png.draft-x1Y2z3".
[[nodiscard]] bool isDraft(std::string_view path);

/// Why nothing could be kept in a folder, which is created as `Files` creates its writable folder; nothing when a file
/// can be written there.
[[nodiscard]] std::optional<std::string> whyUnwritable(const std::string& folder);

/// Whether a path from outside stays below the folder it is joined to: it is relative and has no empty, "." or ".."
/// step, no backslash and no control character.
[[nodiscard]] bool isContainedPath(std::string_view path);

Files& files();

} // namespace zq
