#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq {

class AppDriver;

/// A way in for bytes from outside. Whatever they are, `run` must neither throw nor trip a sanitizer.
struct FuzzTarget {
    std::string_view name;
    void (*run)(AppDriver& app, std::string_view input);
    /// Sound inputs to start from.
    std::vector<std::string> (*seeds)();
};

/// One byte that chooses the table, then frames as a server sends them.
extern const FuzzTarget kReceivedBytes;
/// Read both as a file list and as a version record.
extern const FuzzTarget kUpdateFiles;

} // namespace zq
