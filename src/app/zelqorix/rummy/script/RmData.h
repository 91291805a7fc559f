#pragma once

#include "app/msg/TableMsgs.h"

/// The stored table messages of the offline round. Each call gives a fresh copy.
namespace zq::rummy::RmData {

/// Server positions.
inline constexpr int kMe = 0;
inline constexpr int kOpponent = 1;
inline constexpr int kTurnSeconds = 30;

/// A table of two, with a record for me alone.
[[nodiscard]] RequestStartGameMsgAck initRoomInfo();
/// Everything of a deal but my hand.
[[nodiscard]] PokerGameStartMsg pokerGameStart();

/// The first game opens with my turn.
[[nodiscard]] PlayerOperationNotifyMsg playerOperationNotifylocal();
[[nodiscard]] PlayerTableOperationMsg playerOperation();
/// The later ones open with the opponent's: mine would close the result popup before it could be read.
[[nodiscard]] PlayerOperationNotifyMsg playerOperationNotifylocal2();
[[nodiscard]] PlayerTableOperationMsg playerOperation2();

[[nodiscard]] PlayerPokerGameOverAckMsg pokerGameOver();

} // namespace zq::rummy::RmData
