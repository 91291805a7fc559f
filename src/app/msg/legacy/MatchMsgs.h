#pragma once

#include "app/msg/BaseMsg.h"
#include "app/msg/Records.h"
#include "app/msg/legacy/Halves.h"

namespace zq {

/// A fee or an award. An amount above 65535 does not fit.
struct MatchCurrency {
    int type = 0;
    int amount = 0;

    [[nodiscard]] static constexpr MatchCurrency unpack(int word) { return {highHalf(word), lowHalf(word)}; }
};

struct MatchPromotion {
    int promoted = 0;
    int players = 0;

    [[nodiscard]] static constexpr MatchPromotion unpack(int word) { return {highHalf(word), lowHalf(word)}; }
};

struct MatchTableRank {
    int rank = 1;
    int players = 1;

    /// 0 stands for first of one.
    [[nodiscard]] static constexpr MatchTableRank unpack(int word) {
        return word == 0 ? MatchTableRank{} : MatchTableRank{highHalf(word), lowHalf(word)};
    }
};

/// The template of a match on offer.
struct GameMatchInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.GameMatchInfo";

    int matchId = 0;
    int clubId = 0;                ///< 0 in the lobby.
    int matchType = 0;             ///< 1 sit-and-go, 2 timed.
    std::vector<int> roundNumList; ///< Players in each round.
    std::string awardJsonString;   ///< By final rank, each a packed `MatchCurrency`.
    int startScore = 0;
    int dizhuScore = 0;
    int countTime = 0;
    int signPay = 0; ///< A packed `MatchCurrency`.
    int mainPlayRule = 0;
    std::string matchName;
    std::vector<int> juNumList; ///< Games in each round.
    int showPos = 0;

    void serialize(auto& io) {
        io(matchId, clubId, matchType, roundNumList, awardJsonString, startScore, dizhuScore, countTime, signPay,
           mainPlayRule, matchName, juNumList, showPos);
    }
};

struct MatchPlayerInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.MatchPlayerInfo";

    int playerIndex = 0;
    int tablePos = 0;
    std::string playerName;
    std::string headImgUrl;
    Bytes beforeCards;
    std::vector<CardDown> cardDown;
    int score = 0;

    // Not on the wire.
    std::string playerID;
    int sex = 0;
    std::string ip;
    int gameState = 2;
    int inTable = 1;
    int diamond = 0;
    Amount gold = 99;

    void serialize(auto& io) { io(playerIndex, tablePos, playerName, headImgUrl, beforeCards, cardDown, score); }
};

struct PlayerMatchRecord {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.PlayerMatchRecord";

    std::string matchGameUUID;
    std::string matchName;
    int mainRuleID = 0;
    int rank = 0;
    int awardType = 0;
    int awardNum = 0;
    double time = 0;
    double getAwardTime = 0; ///< 0 until claimed.

    void serialize(auto& io) {
        io(matchGameUUID, matchName, mainRuleID, rank, awardType, awardNum, time, getAwardTime);
    }
};

struct ReqMatchMsg : Msg<Cmd::MSG_MATCH_REQ> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

struct ReqMatchOperationMsg : Msg<Cmd::MSG_MATCH_PLAYER_OPERATION> {
    int optType = 0;
    int matchId = 0;

    void serialize(auto& io) { io(optType, matchId); }
};

struct PlayerMatchRecordReq : Msg<Cmd::MSG_MATCH_GAME_GET_RECORDS> {
    int matchId = 0; ///< 0: all.
    int page = 0;

    void serialize(auto& io) { io(matchId, page); }
};

struct MatchInfoRefresh : Msg<Cmd::MSG_MATCH_GAME_REFRESH_MATCH_INFO> {};

struct MatchEnableReq : Msg<Cmd::MSG_MATCH_REQ_ENABLE> {};

struct ReqMatchMsgAck : Msg<Cmd::MSG_MATCH_REQ_ACK> {
    std::vector<GameMatchInfo> matches;
    std::vector<int> infos;
    std::string jsonInfos; ///< By running match: playerNums, countTime, matchInfoId, isSignUp.

    void serialize(auto& io) { io(matches, infos, jsonInfos); }
};

struct ReqMatchOperationMsgAck : Msg<Cmd::MSG_MATCH_PLAYER_OPERATION_ACK> {
    /// To a sign-up or withdrawal: 1 done, 2 refused. To a question: 0 not signed up, else the `matchType`.
    /// To any: 1000, the player is waiting in a sit-and-go match.
    int result = 0;
    int matchId = 0;
    int optType = 0;
    std::string tips;

    void serialize(auto& io) { io(result, matchId, optType, tips); }
};

/// The start of a game at a match table, or its state after a reconnect.
struct MatchGameStart : Msg<Cmd::MSG_MATCH_GAME_START> {
    int myTablePos = 0;
    Bytes mycards;
    std::vector<MatchPlayerInfo> players;
    int chuCardPlayerIndex = 0;
    int chuCard = 0;
    int dealerPos = 0;
    int quanNum = 0;
    int totalQuanNum = 0;
    int MainGamePlayRule = 0;
    int OffLinePlayers = 0;
    int playerOperationTime = 0;
    int isDealerAgain = 0;
    int isRecover = 0;
    int currentOpPlayerPos = 0;
    int dizhu = 0;
    int curRound = 0;
    int rank = 0;
    int promotionInfo = 0;   ///< A packed `MatchPromotion`.
    int isHideHandCards = 0; ///< Not on the wire.

    void serialize(auto& io) {
        io(myTablePos, mycards, players, chuCardPlayerIndex, chuCard, dealerPos, quanNum, totalQuanNum,
           MainGamePlayRule, OffLinePlayers, playerOperationTime, isDealerAgain, isRecover, currentOpPlayerPos, dizhu,
           curRound, rank, promotionInfo);
    }
};

/// The lists run in parallel, one entry per player.
struct MatchGameOver : Msg<Cmd::MSG_MATCH_GAME_OVER> {
    std::vector<std::string> headImgUrls;
    std::vector<std::string> playerNames;
    std::vector<int> playerScores;
    std::vector<int> playerTotalScores;

    void serialize(auto& io) { io(headImgUrls, playerNames, playerScores, playerTotalScores); }
};

/// The player waits between two rounds.
struct MatchGameWaiting : Msg<Cmd::MSG_MATCH_GAME_WAITING_NEXT> {
    int state = 0; ///< 0 waiting, 1 promoted, 2 eliminated.
    int rank = 0;
    int score = 0;
    int curRound = 0;
    std::vector<int> roundNumList;
    int tableRank = 0; ///< A packed `MatchTableRank`.

    void serialize(auto& io) { io(state, rank, score, curRound, roundNumList, tableRank); }
};

/// The player's match is over.
struct MatchGameEndNotify : Msg<Cmd::MSG_MATCH_GAME_NOTIFY_END> {
    int rank = 0;
    int award = 0; ///< A packed `MatchCurrency`.
    int matchTempId = 0;
    std::string matchGameUUID;
    int needShareForAwards = 0;
    std::string matchName;

    void serialize(auto& io) { io(rank, award, matchTempId, matchGameUUID, needShareForAwards, matchName); }
};

struct PlayerMatchRecordAck : Msg<Cmd::MSG_MATCH_GAME_GET_RECORDS_ACK> {
    int recordNum = 0;
    int championNum = 0;
    int getAwardsNum = 0;
    std::vector<PlayerMatchRecord> records;
    int page = 0;
    int totalPage = 0;

    void serialize(auto& io) { io(recordNum, championNum, getAwardsNum, records, page, totalPage); }
};

struct PlayerMatchBestRecordAck : Msg<Cmd::MSG_MATCH_GAME_GET_BEST_RANK_ACK> {
    int matchId = 0;
    int rank = 0;

    void serialize(auto& io) { io(matchId, rank); }
};

/// The sign-up count of each match.
struct MatchInfoRefreshAck : Msg<Cmd::MSG_MATCH_GAME_REFRESH_MATCH_INFO_ACK> {
    std::vector<int> matchIds;
    std::vector<int> playerNums;

    void serialize(auto& io) { io(matchIds, playerNums); }
};

struct MatchShareAwardsAck : Msg<Cmd::MSG_MATCH_GAME_GET_AWARDS_ACK> {
    int result = 0; ///< 0 done, 1 failed.

    void serialize(auto& io) { io(result); }
};

/// Header `unused0` is 1 when matches are switched on.
struct MatchEnableAck : Msg<Cmd::MSG_MATCH_REQ_ENABLE_ACK> {};

/// Header `unused0` is the time left before a sit-and-go match starts.
struct MatchBeginTimeLeftNotify : Msg<Cmd::MSG_MATCH_NTY_COUNT_BEGIN> {};

using MatchClasses = ClassList<GameMatchInfo, MatchPlayerInfo, PlayerMatchRecord, ReqMatchMsg, ReqMatchOperationMsg,
                               PlayerMatchRecordReq, MatchInfoRefresh, MatchEnableReq, ReqMatchMsgAck,
                               ReqMatchOperationMsgAck, MatchGameStart, MatchGameOver, MatchGameWaiting,
                               MatchGameEndNotify, PlayerMatchRecordAck, PlayerMatchBestRecordAck, MatchInfoRefreshAck,
                               MatchShareAwardsAck, MatchEnableAck, MatchBeginTimeLeftNotify>;

} // namespace zq
