#pragma once

#include "app/zelqorix/teenpatti/players/TpTablePlayerMy.h"

namespace zq::teenpatti {

// The other players' seats differ only in their places, which the layout gives them.
using TpTablePlayerLeft1 = TpTablePlayerBase;
using TpTablePlayerLeft2 = TpTablePlayerBase;
using TpTablePlayerRight2 = TpTablePlayerBase;
using TpTablePlayerRight1 = TpTablePlayerBase;

template <class Seat>
std::unique_ptr<TpTablePlayerBase> createSeat(const SeatParams& params) {
    return create<Seat>(params);
}

/// Clockwise from the local player.
inline constexpr std::array MODULE_PATH_PLAYERS{
    &createSeat<TpTablePlayerMy>,     &createSeat<TpTablePlayerLeft1>,  &createSeat<TpTablePlayerLeft2>,
    &createSeat<TpTablePlayerRight2>, &createSeat<TpTablePlayerRight1>,
};

} // namespace zq::teenpatti
