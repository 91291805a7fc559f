/*
 * Declares the messages and records for looking back at play: the replay of a hand, the history of
 * private rooms and the diamond log. GetPlayerGameLogMsg both asks for a replay and receives it,
 * so its serialize takes different paths for writing and reading; the other structs use one field
 * list for both. A GameLogInfo holds the seats in players and the moves in playerOps. The history
 * and log answers carry their rows as AnyRecords together with page numbers.
 */
#pragma once

#include "app/msg/AnyRecord.h"
#include "app/msg/Records.h"

namespace zq {

// One recorded step of a hand, held in the playerOps list of GameLogInfo; what the values mean
// depends on opCode.
struct PlayerOperationDesc {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.PlayerOperationDesc";

    int tablePos = 0;
    int opCode = 0;
    int opValue1 = 0;
    int opValue2 = 0;
    int cardLeftNum = 0;
    std::string opStr;
    std::vector<int> vlist;

    void serialize(auto& io) { io(tablePos, opCode, opValue1, opValue2, cardLeftNum, opStr, vlist); }
};

/// The replay of one hand.
struct GameLogInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.GameLogInfo";

    std::string gameTableID;
    int handIndex = 0;
    int handsTotal = 0;
    int playWay = 0;
    int vipRoomIndex = 0;
    std::vector<SimplePlayer> players;
    std::vector<PlayerOperationDesc> playerOps;
    int MainGamePlayRule = 0;
    std::vector<int> MinorGamePlayRuleList;
    Bytes LaiZiList;
    int dearPlayerIndex = 0;
    // Starts at -1 rather than 0, so an unfilled log can be told from one that carries 0.
    int lingSize = -1;
    int lianZhuangNum = 0;

    void serialize(auto& io) {
        io(gameTableID, handIndex, handsTotal, playWay, vipRoomIndex, players, playerOps, MainGamePlayRule,
           MinorGamePlayRuleList, LaiZiList, dearPlayerIndex, lingSize, lianZhuangNum);
    }
};

/// Asks for a replay; the answer carries it in a compressed block, which overwrites the inherited fields.
struct GetPlayerGameLogMsg : Msg<Cmd::MSG_GET_PLAYER_GAME_LOG>, GameLogInfo {
    std::string date;
    std::string shareId;
    int rawLogSize = 0;
    int compressedLogSize = 0;

    // Io is a named template parameter, unlike in the other structs, because the branch below
    // needs Io::reading at compile time.
    template <class Io>
    void serialize(Io& io) {
        // These four fields lead in both directions. handIndex comes before gameTableID here, the
        // reverse of GameLogInfo, so the two lists cannot be merged.
        io(handIndex, gameTableID, date, shareId);
        if constexpr (Io::reading) {
            // The cast picks the GameLogInfo base, so the block is decoded with that struct's
            // field list and not with this function again. Only the base is handed over: date,
            // shareId and the two size fields are not touched by the block.
            io.zipped(static_cast<GameLogInfo&>(*this));
        } else {
            // A request has no log to send, so a zero and the two sizes stand where an answer has
            // its block. A const cannot be read into, which is one reason the branch must be
            // chosen at compile time.
            const int data = 0;
            io(data, rawLogSize, compressedLogSize);
        }
    }
};

struct VipRoomDetailRecord {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.VipRoomDetailRecord";

    int handIndex = 0;
    std::string time;
    int score1 = 0;
    int score2 = 0;
    int score3 = 0;
    int score4 = 0;
    int score5 = 0;

    void serialize(auto& io) { io(handIndex, time, score1, score2, score3, score4, score5); }
};

struct VipRoomRecord {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.VipRoomRecord";

    std::string roomID;
    int roomIndex = 0;
    int totalHandsNum = 0;
    std::string player1ID;
    // The room scores are 64-bit and go through sLong, while VipRoomDetailRecord keeps its scores
    // as int. A total such as 3000000000 fits here but not in an int.
    std::int64_t score1 = 0;
    std::string player2ID;
    std::int64_t score2 = 0;
    std::string player3ID;
    std::int64_t score3 = 0;
    std::string player4ID;
    std::int64_t score4 = 0;
    std::string hostID;
    std::string startTime;
    std::string endTime;
    std::vector<int> MinorGamePlayRuleList;
    int MainGamePlayRule = 0;
    AnyRecords detailRecords;
    std::string shareId;
    std::string player5ID;
    std::int64_t score5 = 0;

    // Two places break the expected pattern: the minor rules come before the main rule, the
    // opposite of GameLogInfo, and the fifth player and score sit at the very end, after shareId,
    // instead of following the fourth.
    void serialize(auto& io) {
        io(roomID, roomIndex, totalHandsNum, player1ID, sLong(score1), player2ID, sLong(score2), player3ID,
           sLong(score3), player4ID, sLong(score4), hostID, startTime, endTime, MinorGamePlayRuleList, MainGamePlayRule,
           detailRecords, shareId, player5ID, sLong(score5));
    }
};

struct GetVipRoomListMsg : Msg<Cmd::MSG_GET_VIP_ROOM_RECORD> {
    std::string playerID;
    // Pages count from 1 by default, so an untouched request asks for page 1.
    int page = 1;

    void serialize(auto& io) { io(sCharBuf(playerID), page); }
};

struct GetVipRoomListMsgAck : Msg<Cmd::MSG_GET_VIP_ROOM_RECORD_ACK> {
    AnyRecords roomRecords;
    int currentPage = 0;
    int totalPage = 0;

    void serialize(auto& io) { io(roomRecords, currentPage, totalPage); }
};

struct PlayerOperationLog {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.PlayerOperationLog";

    int totalDiamond = 0;
    int opDiamond = 0;
    int opType = 0;
    int opSubType = 0;
    std::string date;
    std::string detail;

    void serialize(auto& io) { io(totalDiamond, opDiamond, opType, opSubType, date, detail); }
};

struct GetPlayerDiamondLogAck : Msg<Cmd::MSG_GAME_GET_PLAYER_DIAMOND_LOG_ACK> {
    int pageIndex = 0;
    int totalPage = 0;
    int logType = 0;
    AnyRecords logs;

    void serialize(auto& io) { io(pageIndex, totalPage, logType, logs); }
};

using ReplayClasses =
    ClassList<PlayerOperationDesc, GameLogInfo, GetPlayerGameLogMsg, VipRoomDetailRecord, VipRoomRecord,
              GetVipRoomListMsg, GetVipRoomListMsgAck, PlayerOperationLog, GetPlayerDiamondLogAck>;

} // namespace zq
