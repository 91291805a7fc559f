#pragma once

#include "app/global/Config.h"
#include "app/msg/Records.h"

#include <algorithm>
#include <limits>

namespace zq::dispatch {

/// A build without blue diamonds knows a single balance: the sum of the two.
inline void setDiamonds(GamePlayerVO& player, int diamond, int realDiamond) {
    using Limits = std::numeric_limits<int>;
    const auto sum = std::clamp<std::int64_t>(std::int64_t{diamond} + realDiamond, Limits::min(), Limits::max());
    player.diamond = g_config->G_SUPPORT_BLUE_DIAMOND ? diamond : 0;
    player.realDiamond = g_config->G_SUPPORT_BLUE_DIAMOND ? realDiamond : static_cast<int>(sum);
}

} // namespace zq::dispatch
