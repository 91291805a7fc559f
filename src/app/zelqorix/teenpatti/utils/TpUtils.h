#pragma once

#include "app/msg/Amount.h"

namespace zq::teenpatti {

class TpTablePlayerBase;

/// Questions about the seats of the open table, and the local player's requests. The server decides every move.
namespace TpUtils {

/// The controller of a screen seat, taken or not; null when the table has no such seat.
[[nodiscard]] TpTablePlayerBase* seat(int posState);
/// The controller of the player at a server position; null when nobody sits there.
[[nodiscard]] TpTablePlayerBase* playerAt(int tablePos);
[[nodiscard]] bool checkPlayerExist(const TpTablePlayerBase* seat);

/// How many players are still in the hand.
[[nodiscard]] int getGamingPlayerNum();
[[nodiscard]] bool isGameGoing();
/// The nearest player in the hand against the clock. A player who is alone in it gets their own seat.
[[nodiscard]] TpTablePlayerBase* getPreviousPlayer(int posState);
/// The last two players may always show; a side show needs both sides to have seen their cards.
[[nodiscard]] bool canMeShow(int posState);
/// Whether the local player holds this much at the table.
[[nodiscard]] bool checkGold(Amount amount);

// Between rounds these only show a toast.
void sendBetMsg(int multiple);
void sendSeeCard();
void sendPackMsg();
void sendReqShowMsg();
void sendAgreeShow();
void sendRefuseShow();
void sendPreOpt(int operation, int multiple = 0);

void changeTable();

} // namespace TpUtils
} // namespace zq::teenpatti
