#pragma once

#include "engine/core/Subscription.h"

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace zq {

/// The text with what a terminal would act on written out instead: controls (C0, DEL and C1) and the bidirectional
/// overrides and isolates as \u and four hexadecimal digits, and each byte that is not part of a UTF-8 character as
/// \x and two.
[[nodiscard]] std::string printable(std::string_view text);

/// Writes one console line, printable. Main thread only.
void printLine(std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    printLine(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    printLine("error: " + fmt::format(format, std::forward<Args>(args)...));
}

/// The nearest callers on one line, as addresses that `addr2line` can name.
[[nodiscard]] std::string callStack();

/// Sends the lines to `sink` instead of the console while the subscription lives.
Subscription redirectLog(std::function<void(std::string_view)> sink);

} // namespace zq
