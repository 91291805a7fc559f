/*
 * Finds and reads files through an ordered list of search folders, and makes changes relative to
 * one writable folder. Lookups go through `resolve`, which remembers where relative names were
 * found. Changes go through `change`, which forgets those finds, makes the path absolute, applies
 * the step it is given and logs a failure. The functions at the end judge names and folders
 * without a `Files` object.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zq {
namespace {

namespace fs = std::filesystem;

/// Followed by six characters that make the name unique.
constexpr std::string_view kDraftMark = ".draft-";

std::string asFolder(const fs::path& path) {
    // Joining with "" adds the closing "/", on which `resolve` relies when it appends a name
    // directly. Normalising works on the text alone: "/a/../b" becomes "/b/".
    return (fs::absolute(path.empty() ? "." : path) / "").lexically_normal();
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool makeFolders(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

bool makeParent(const std::string& path) {
    return makeFolders(fs::path(path).parent_path());
}

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(file, content.data(), content.size());
        // A call interrupted by a signal gives -1, which counts as 0 bytes written below, so the
        // loop tries the same bytes again.
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

bool replaceFile(const std::string& path, std::string_view content) {
    // The draft lies beside its target, as a rename replaces a file in one step only within one
    // file system.
    std::string draft = path + std::string(kDraftMark) + "XXXXXX";
    const int file = ::mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0)
        return false;
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // a file without its content.
    const bool written = writeAll(file, content) && ::fdatasync(file) == 0;
    // The close comes first in the condition so that it also runs after a failed write; then the
    // draft is removed.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool appendToFile(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const bool written = writeAll(file, content);
    return ::close(file) == 0 && written;
}

} // namespace

Files::Files(std::string_view packageRoot, std::string_view writablePath)
    : packageRoot_(asFolder(packageRoot)), writablePath_(asFolder(writablePath)) {
    addSearchPath("res");
    // Permissions are narrowed only on a folder created here; one that was already there keeps its
    // own.
    if (!isDirectory(writablePath_) && createDirectory(writablePath_))
        ::chmod(writablePath_.c_str(), S_IRWXU);
}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    searchPaths_.clear();
    for (const auto& folder : folders)
        addSearchPath(folder);
    // A remembered path may lie in a folder that is no longer searched, or that now has a lower
    // priority.
    purgeCachedEntries();
}

void Files::addSearchPath(std::string_view folder) {
    // The new folder comes last, so names found earlier keep their answers and nothing need be
    // forgotten. An absolute folder replaces the package root in the join.
    searchPaths_.push_back(asFolder(fs::path(packageRoot_) / folder));
}

std::optional<std::string> Files::resolve(std::string_view name) const {
    // The system would stop at the NUL and open a file with a shorter name.
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Answered before `found_` is touched, which is what lets absolute paths be read off the main
    // thread.
    if (name.starts_with('/'))
        return isFile(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;
    if (const auto known = found_.find(name); known != found_.end())
        return known->second;
    // Each folder is copied because `append` changes it. Only finds are remembered, so a missing
    // name is searched for again at each call.
    for (std::string path : searchPaths_)
        if (isFile(path.append(name)))
            return found_.emplace(name, path).first->second;
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = resolve(name);
    const auto bytes = path ? size(*path) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    // The size is taken before the read: a file that has shrunk since fails, and one that has
    // grown is cut at the old size.
    std::string content(*bytes, '\0');
    if (!std::ifstream(*path, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

std::optional<std::uint64_t> Files::size(std::string_view name) const {
    std::error_code error;
    // An unresolved name becomes "", for which `file_size` sets the error.
    const auto bytes = fs::file_size(resolve(name).value_or(""), error);
    return error ? std::nullopt : std::optional(bytes);
}

bool Files::isDirectory(std::string_view path) const {
    std::error_code error;
    return fs::is_directory(absolute(path), error);
}

std::vector<std::string> Files::list(std::string_view folder) const {
    const fs::path root = absolute(folder);
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives the end iterator, and so an empty list; the error codes
    // keep the walk from throwing.
    for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error))
        if (isFile(entry->path()))
            names.push_back(entry->path().lexically_relative(root));
    std::ranges::sort(names);
    return names;
}

bool Files::write(std::string_view path, std::string_view content) {
    return change(path, [&](const std::string& file) { return makeParent(file) && replaceFile(file, content); });
}

bool Files::append(std::string_view path, std::string_view content) {
    return change(path, [&](const std::string& file) { return makeParent(file) && appendToFile(file, content); });
}

bool Files::copy(std::string_view sourceName, std::string_view path) {
    // The source is read whole into memory before anything changes, so a missing one leaves the
    // target as it was.
    const auto content = read(sourceName);
    return content && write(path, *content);
}

bool Files::rename(std::string_view from, std::string_view to) {
    return change(to, [&](const std::string& target) {
        return makeParent(target) && ::rename(absolute(from).c_str(), target.c_str()) == 0;
    });
}

bool Files::remove(std::string_view path) {
    return change(path, [](const std::string& target) {
        std::error_code error;
        fs::remove_all(target, error);
        return !error;
    });
}

bool Files::createDirectory(std::string_view path) {
    return change(path, makeFolders);
}

std::string Files::absolute(std::string_view path) const {
    // An absolute `path` replaces the writable folder in this join, so changes may land outside
    // it.
    return fs::path(writablePath_) / path;
}

bool Files::change(std::string_view path, const std::function<bool(const std::string&)>& apply) {
    // Done whether or not the change succeeds, as a failed one may have been carried out in part.
    purgeCachedEntries();
    const std::string target = absolute(path);
    // An empty path would name the whole writable folder.
    if (!path.empty() && !(failChange && failChange(target)) && apply(target))
        return true;
    logError("cannot change {}", target);
    return false;
}

bool isDraft(std::string_view path) {
    // Without a "/" `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The last mark counts, and it must follow a name: ".draft-x1Y2z3" alone is no draft.
    const auto mark = name.rfind(kDraftMark);
    if (mark == std::string_view::npos || mark == 0)
        return false;
    const std::string_view unique = name.substr(mark + kDraftMark.size());
    return unique.size() == 6 && std::ranges::all_of(unique, [](unsigned char c) { return std::isalnum(c); });
}

std::optional<std::string> whyUnwritable(const std::string& folder) {
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        return "it is not a folder";
    if (!fs::is_directory(folder, error)) {
        if (fs::create_directories(folder, error); error)
            return error.message();
        ::chmod(folder.c_str(), S_IRWXU);
    }
    // A byte on the disk, not just a name in the folder: a full disk takes names but no content.
    std::string probe = (fs::path(folder) / ".probe-XXXXXX").string();
    const int file = ::mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0)
        return std::strerror(errno);
    const bool written = writeAll(file, "\n") && ::fsync(file) == 0;
    // Saved before the close and the unlink, which may overwrite `errno`.
    const int cause = errno;
    ::close(file);
    ::unlink(probe.c_str());
    return written ? std::nullopt : std::optional<std::string>(std::strerror(cause));
}

bool isContainedPath(std::string_view path) {
    // Taken as unsigned, so that the bytes of UTF-8 letters, 0x80 and above, do not count as
    // control characters.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
    // The added slashes let one search cover the ends too: ".." becomes "/../", while "/etc", "a/"
    // and the empty path each give "//" and are refused. A name such as "a..b" passes.
    const std::string steps = "/" + std::string(path) + "/";
    const auto has = [&](const char* step) { return steps.find(step) != std::string::npos; };
    return std::ranges::none_of(path, forbidden) && !has("//") && !has("/./") && !has("/../");
}

} // namespace zq
