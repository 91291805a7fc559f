/*
 * Makes the controller for a screen seat by looking its number up in a table of factories.
 */
#include "app/zelqorix/rummy/players/RmTablePlayers.h"

namespace zq::rummy {
namespace {

template <class Seat>
std::unique_ptr<RmTablePlayerBase> make(RmTablePlayerBase::Params params) {
    return create<Seat>(std::move(params));
}

// Entry 0 serves seat 1, so the order must follow the seat numbers: 1 gives RmTablePlayerMy, 5
// gives RmTablePlayerRight1.
constexpr std::array MODULE_PATH_PLAYERS{make<RmTablePlayerMy>, make<RmTablePlayerLeft1>, make<RmTablePlayerLeft2>,
                                         make<RmTablePlayerRight2>, make<RmTablePlayerRight1>};

} // namespace

std::unique_ptr<RmTablePlayerBase> createSeat(RmTablePlayerBase::Params params) {
    const int seat = params.posState;
    if (seat < 1 || seat > std::ssize(MODULE_PATH_PLAYERS))
        return nullptr;
    return MODULE_PATH_PLAYERS[seat - 1](std::move(params));
}

} // namespace zq::rummy
