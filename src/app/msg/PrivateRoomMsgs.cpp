/*
 * Instantiates the private-room class table and finds the richest seats at closing.
 */
#include "app/msg/PrivateRoomMsgs.h"

#include "app/msg/codec/Family.h"

#include <algorithm>

namespace zq {

// Seats that tie are all returned, in row order: gold of 500, 200 and 500 gives the first and
// third. With nobody above 0 the result is empty.
std::vector<int> VipRoomCloseMsg::richestSeats() const {
    Amount most = 0;
    for (const SimplePlayer& row : players)
        most = std::max(most, row.gold);
    std::vector<int> seats;
    for (const SimplePlayer& row : players)
        if (row.gold > 0 && row.gold == most)
            seats.push_back(row.tablePos);
    return seats;
}

template std::span<const MsgClass> classesOf(PrivateRoomClasses);

} // namespace zq
