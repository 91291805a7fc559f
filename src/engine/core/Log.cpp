#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace zq {
namespace {

std::function<void(std::string_view)>& currentSink() {
    static std::function<void(std::string_view)> sink;
    return sink;
}

} // namespace

void printLine(std::string_view line) {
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
    const std::unique_ptr<char*[], decltype(release)> names(::backtrace_symbols(frames.data(), count), release);
    std::string text = "call stack:";
    // The first frame is this function's own.
    for (int frame = 1; names && frame < count; ++frame)
        text.append("\n  ").append(names[frame]);
    return text;
}

Subscription redirectLog(std::function<void(std::string_view)> sink) {
    return Subscription([previous = std::exchange(currentSink(), std::move(sink))] { currentSink() = previous; });
}

} // namespace zq
