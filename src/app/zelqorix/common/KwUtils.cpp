/*
 * Turns server positions into screen seats by rotating the table until the local player sits at
 * seat 1.
 */
#include "app/zelqorix/common/KwUtils.h"

#include "app/global/GameGlobal.h"

#include <cstdint>

namespace zq::KwUtils {

int getClientTablePos(std::optional<int> tablePos, std::optional<int> maxPlayer, std::optional<int> mySpos) {
    const std::int64_t seats = maxPlayer ? *maxPlayer : g_gameGlobal->getMaxPlayerNum();
    if (!tablePos || seats <= 0)
        return kNoSeat;
    const std::int64_t mine = mySpos ? *mySpos : g_gameGlobal->getMyTablePos();
    // Adding `seats` lifts a negative remainder: with 5 seats and the player at 3, position 1
    // gives -2, then 3, so seat 4.
    return static_cast<int>(((*tablePos - mine) % seats + seats) % seats) + 1;
}

int seatAtTable(int tablePos) {
    return tablePos >= 0 && tablePos < g_gameGlobal->getMaxPlayerNum() ? getClientTablePos(tablePos) : kNoSeat;
}

} // namespace zq::KwUtils
