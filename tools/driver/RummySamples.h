#pragma once

#include "app/msg/TableMsgs.h"

/// What a server would say at a Rummy table of five, for the tests and the gallery.
namespace zq::rummy::samples {

/// Not 0, so that a position taken for a seat shows.
inline constexpr int kMyPos = 2;
/// A pure sequence, a sequence with a wild seven, a set, and 32 points of leftovers.
inline constexpr auto kHand = "60-61-49=4-5-23=41-57-9=18-43-10-13";
inline constexpr int kWildCard = 0x27;
inline constexpr int kOpenCard = 0x19;

[[nodiscard]] RequestStartGameMsgAck joinAnswer(int level = 2);
[[nodiscard]] PokerGameStartMsg deal();
/// The same game some turns later.
[[nodiscard]] PokerGameStartMsg snapshot();
[[nodiscard]] PlayerOperationNotifyMsg dealerDraw();
[[nodiscard]] PlayerOperationNotifyMsg turnOf(int tablePos);
[[nodiscard]] PlayerTableOperationMsg allow(std::vector<int> operations);
/// The player after the winner has dropped, and shows no cards.
[[nodiscard]] PlayerPokerGameOverAckMsg result(int winnerPos);

} // namespace zq::rummy::samples
