/*
 * Carries the bet hall's player lists, game lists, scroll notices and enter or exit notices to and
 * from the server. A message class is tied to its command through Msg, and its serialize names the
 * fields once, so that one order serves writing and reading alike. ScrollBet has no command and
 * travels inside an ack's list. A class must also stand in BetHallClasses to reach the registry;
 * without that MsgUtil can neither write it nor read its body.
 */
#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

struct BetNtyRichPlayers : Msg<Cmd::MSG_BET_NOTIY_RICH_DESKS> {
    int ret = 0;
    // The sender picks the class, so read each entry with AnyRecord::as and expect null when it is
    // another one.
    AnyRecords players;

    void serialize(auto& io) { io(ret, players); }
};

struct BetReqAllPlayersInfo : Msg<Cmd::MSG_BET_REQ_ALL_PLAYERS_INFO_ACK> {
    int operationId = 0;
    std::vector<std::string> playerNames;
    std::vector<int> headImgs;
    std::vector<int> playerScores;
    std::vector<int> param1;
    std::vector<int> param2;
    std::vector<int> param3;

    // The six lists go out one after another as separate fields. Nothing here makes their lengths
    // agree, so a position that exists in one need not exist in the next.
    void serialize(auto& io) { io(operationId, playerNames, headImgs, playerScores, param1, param2, param3); }
};

struct HallGamesBaseInfoReq : Msg<Cmd::MSG_HALL_GAMES_BASE_INFO_REQ> {};

struct HallGamesBaseInfoAck : Msg<Cmd::MSG_HALL_GAMES_BASE_INFO_ACK> {
    std::vector<int> gameRules;
    std::vector<int> tags;
    std::vector<int> onlines;

    void serialize(auto& io) { io(gameRules, tags, onlines); }
};

struct gameSendBetScrollMsg : Msg<Cmd::MSG_GAME_SEND_BET_SCROLL_MSG> {};

struct ScrollBet {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.ScrollBet";

    std::string playerName;
    std::string money;
    std::string gameName;
    int scrollType = 0;
    std::string msgDetail;

    void serialize(auto& io) { io(playerName, money, gameName, scrollType, msgDetail); }
};

struct gameSendBetScrollMsgAck : Msg<Cmd::MSG_GAME_SEND_BET_SCROLL_MSG_ACK> {
    std::int64_t sendTime = 0;
    AnyRecords scrollBetList;

    // Amount is std::int64_t as well, so the type cannot say which form is meant: sLong does,
    // where sInt would squeeze the time into 32 bits.
    void serialize(auto& io) { io(sLong(sendTime), scrollBetList); }
};

struct OsBetGameEnterExitMsg : Msg<Cmd::MSG_OS_BET_GAME_ENTER_EXIT> {
    int opValue = 0;
    int gamePlayRule = 0;

    void serialize(auto& io) { io(opValue, gamePlayRule); }
};

struct OsBetGameEnterExitMsgAck : Msg<Cmd::MSG_OS_BET_GAME_ENTER_EXIT_ACK> {
    int opValue = 0;
    int gamePlayRule = 0;
    int retCode = 0;

    void serialize(auto& io) { io(opValue, gamePlayRule, retCode); }
};

using BetHallClasses =
    ClassList<BetNtyRichPlayers, BetReqAllPlayersInfo, HallGamesBaseInfoReq, HallGamesBaseInfoAck, gameSendBetScrollMsg,
              ScrollBet, gameSendBetScrollMsgAck, OsBetGameEnterExitMsg, OsBetGameEnterExitMsgAck>;

} // namespace zq
