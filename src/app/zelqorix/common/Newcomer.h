#pragma once

#include "app/msg/TableMsgs.h"

namespace zq {

/// The record of the player whose arrival at a table the message announces.
[[nodiscard]] inline SimplePlayer newcomer(const PlayerGameOpertaionAckMsg& msg) {
    return {.playerID = msg.playerID,
            .playerName = msg.playerName,
            .headImg = msg.headImg,
            .headImgUrl = msg.targetPlayerName,
            .sex = msg.sex,
            .playerIndex = msg.playerIndex,
            .gold = msg.gold,
            .tablePos = msg.tablePos,
            .canFriend = msg.canFriend,
            .ip = msg.ip,
            .gameState = msg.gameState};
}

} // namespace zq
