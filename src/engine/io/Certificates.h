#pragma once

#include <optional>
#include <string>

namespace zq {

/// Why the environment names certificates that cannot be read without waiting, such as a pipe that nobody writes.
/// A name that does not exist is left to fail when it is used.
[[nodiscard]] std::optional<std::string> unreadableCertificates();

} // namespace zq
