#pragma once

namespace zq {

struct GameStartMsg;

/// Asks to close the private table (1), agrees to that (2) or refuses (3). Any other value asks.
void closeVipRoom(int value = 1);

/// An administrator's dismissal of a table.
void dismiss(int tableId);

/// The place for a check of each deal; none is made.
inline void checkAndReportGameStartMsg(const GameStartMsg&) {}

} // namespace zq
