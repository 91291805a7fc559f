#include "engine/core/Log.h"

#include <cstdio>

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

Subscription redirectLog(std::function<void(std::string_view)> sink) {
    return Subscription([previous = std::exchange(currentSink(), std::move(sink))] { currentSink() = previous; });
}

} // namespace zq
