/*
 * Writes log lines to a replaceable sink or, when none is set, to standard output. Before either,
 * a line is made printable: text is taken apart as UTF-8, and malformed bytes and control
 * characters are replaced by visible escapes. It can also describe the current call stack as one
 * line of text.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace zq {
namespace {

std::function<void(std::string_view)>& currentSink() {
    // Being local to the function, the sink is built at its first use, even if that comes during
    // the start-up of other globals.
    static std::function<void(std::string_view)> sink;
    return sink;
}

/// The length of the well-formed UTF-8 character at the start, and its code point; 0 for a byte that starts none.
std::pair<std::size_t, char32_t> character(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    // The text must not be empty, which the loop in `printable` ensures.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, lead};
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (size == 0 || size > text.size())
        return {0, 0};
    // Keeps the lead byte's payload, and each further byte adds six bits: 0xC3 0xA9 gives 3, then
    // 0xE9.
    char32_t code = lead & (0x7F >> size);
    for (std::size_t index = 1; index < size; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return {0, 0};
        code = code << 6 | (byte(index) & 0x3F);
    }
    // Overlong forms, surrogates and what lies past the last code point.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[size] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return {0, 0};
    return {size, code};
}

// Control characters, which a terminal may obey, and the marks that change the direction of text.
// A line feed is among them, so one message stays on one line.
bool actedOn(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

} // namespace

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto [size, code] = character(text);
        if (size == 0)
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
        else if (actedOn(code))
            shown += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(code));
        else
            shown.append(text.substr(0, size));
        // A malformed byte is dropped alone, and reading resumes at the next. Without the minimum
        // of 1 the loop would never end.
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return shown;
}

void printLine(std::string_view text) {
    const std::string line = printable(text);
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string callStack() {
    std::array<void*, 12> frames{};
    const int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    const auto release = [](char** block) { std::free(block); };
    // The names lie in one allocated block, so a single `free` releases them all. It may be null,
    // which the loop below checks.
    const std::unique_ptr<char*[], decltype(release)> names(::backtrace_symbols(frames.data(), count), release);
    std::string text = "call stack:";
    // The first frame is this function's own.
    for (int frame = 1; names && frame < count; ++frame)
        text.append(frame == 1 ? " " : " | ").append(names[frame]);
    return text;
}

Subscription redirectLog(std::function<void(std::string_view)> sink) {
    // The subscription's function puts back the sink that was in use before, so nested
    // redirections must be undone in reverse order.
    return Subscription([previous = std::exchange(currentSink(), std::move(sink))] { currentSink() = previous; });
}

} // namespace zq
