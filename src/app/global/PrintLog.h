#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace zq {

/// A console line with the time of day in front.
inline void print_log(std::string_view text) {
    logInfo("{}  {}", formatLocalTime("%H:%M:%S", wallClock().seconds()), text);
}

} // namespace zq
