/*
 * Defines the messages for a club's score lines, payment log, ranking, diamonds, table plans and
 * operation log. Types derived from `Msg` are bound to a command; the four plain structs are
 * records that travel as list elements inside acknowledgements and have a server class name
 * instead. `serialize` hands the fields to `io` in a fixed order that reading and writing share,
 * so changing an order or a type there changes the wire format. `ClubLedgerClasses` at the end
 * gathers the types for `classesOf`, and a new type has to be entered there as well.
 */
#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

/// One player's line of a club's game record.
struct ClubMemberScoreLog {
    // Spelled out apart from the C++ type name, so renaming the struct leaves this string as it
    // is.
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubMemberScoreLog";

    int clubId = 0;
    std::string playerName;
    std::string headImgUrl;
    std::string wxAccount;
    int createTableNum = 0;
    int useFangKaNum = 0; ///< Room cards used.
    int finishedHandNum = 0;
    int finishedGameNum = 0;
    int maxWinnerNum = 0;

    void serialize(auto& io) {
        // The last five arguments are ints, so swapping two of them still compiles and puts, for
        // example, hands into games.
        io(clubId, playerName, headImgUrl, wxAccount, createTableNum, useFangKaNum, finishedHandNum, finishedGameNum,
           maxWinnerNum);
    }
};

struct ClubPayLog {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubPayLog";

    int clubId = 0;
    double payTime = 0;
    std::string playerName;
    std::string wxAccount;
    int amount = 0;

    void serialize(auto& io) { io(clubId, payTime, playerName, wxAccount, amount); }
};

/// One plan by which the server opens a club's tables.
struct ClubPlanSetting {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubPlanSetting";

    std::int64_t planUid = 0;
    int clubId = 0;
    int MainGamePlayRule = 0;
    std::vector<int> MinorGamePlayRuleList;
    int autoKaiFang = 0; ///< Whether the server opens the tables by itself.
    int personNum = 0;
    int quanNum = 0;
    int tableNum = 0;

    void serialize(auto& io) {
        // The 64-bit `planUid` goes through `sLong`, while the ints are passed bare; keep the
        // wrapper if the field is moved.
        io(sLong(planUid), clubId, MainGamePlayRule, MinorGamePlayRuleList, autoKaiFang, personNum, quanNum, tableNum);
    }
};

struct ClubOperationLog {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubOperationLog";

    std::string detail;
    double date = 0;

    void serialize(auto& io) { io(detail, date); }
};

struct ClubGameRecordMsg : Msg<Cmd::MSG_CLUB_SHOW_SCORE> {
    int clubId = 0;
    int type = 0;
    int orderKey = 0; ///< 0 time, 1 hands, 2 room cards used, 3 big wins, 4 score.

    void serialize(auto& io) { io(clubId, type, orderKey); }
};

// `ClubMemberScoreLog` has no player index, so `playerIndexList[i]` is what identifies the player
// of `logList[i]`. Sorting or filtering one list means doing the same to the other.
struct ClubGameRecordMsgAck : Msg<Cmd::MSG_CLUB_SHOW_SCORE_ACK> {
    std::vector<ClubMemberScoreLog> logList;
    std::vector<int> playerIndexList; ///< One per line of `logList`.

    void serialize(auto& io) { io(logList, playerIndexList); }
};

struct ShowClubPayLogMsg : Msg<Cmd::MSG_CLUB_SHOW_PAY_LOG> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

// The club id stands in the rows and not beside them, so an empty `logs` does not tell which club
// was asked about.
struct ShowClubPayLogMsgAck : Msg<Cmd::MSG_CLUB_SHOW_PAY_LOG_ACK> {
    std::vector<ClubPayLog> logs;

    void serialize(auto& io) { io(logs); }
};

/// Has no answer.
struct ClubUpdatePayType : Msg<Cmd::MSG_CLUB_UPDATE_PAY_TYPE> {
    int clubId = 0;
    int param = 0; ///< As `Club::payType`.

    void serialize(auto& io) { io(clubId, param); }
};

struct ShowRankMsg : Msg<Cmd::MSG_SHOW_RANK> {
    int clubId = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, page); }
};

// The rows are held as `AnyRecords` and the single `my` as `AnyRecord`, so this struct does not
// fix their record class. Find out which record is held before using its fields.
struct ShowRankMsgAck : Msg<Cmd::MSG_SHOW_RANK_ACK> {
    int page = 0;
    int size = 0;
    AnyRecords members;
    AnyRecord my;

    void serialize(auto& io) { io(page, size, members, my); }
};

struct ClubOptDiamondMsg : Msg<Cmd::MSG_OPT_DIAMOND> {
    int clubId = 0;
    int diamond = 0;

    void serialize(auto& io) { io(clubId, diamond); }
};

struct ClubOptDiamondMsgAck : Msg<Cmd::MSG_OPT_DIAMOND_ACK> {
    int result = 0;
    int clubId = 0;
    int diamond = 0;

    void serialize(auto& io) { io(result, clubId, diamond); }
};

/// Asks whether the club may be topped up. Has no answer.
struct ClubCheckAddDiamond : Msg<Cmd::MSG_CLUB_ADD_DIAMOND_CHECK_MSG> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

// Has the fields of `ClubPlanSetting` in the same order but without `planUid`, so it cannot point
// at one existing plan. A new setting has to go into both structs to be sent here and come back in
// `GetTableSettingsMsgAck`.
struct SetTableSettingsMsg : Msg<Cmd::MSG_SET_TABLE_SETTINGS> {
    int clubId = 0;
    int MainGamePlayRule = 0;
    std::vector<int> MinorGamePlayRuleList;
    int autoKaiFang = 0;
    int personNum = 0;
    int quanNum = 0;
    int tableNum = 0;

    void serialize(auto& io) {
        io(clubId, MainGamePlayRule, MinorGamePlayRuleList, autoKaiFang, personNum, quanNum, tableNum);
    }
};

struct SetTableSettingsMsgAck : Msg<Cmd::MSG_SET_TABLE_SETTINGS_ACK> {
    int result = 0;
    int clubId = 0;

    void serialize(auto& io) { io(result, clubId); }
};

struct GetTableSettingsMsg : Msg<Cmd::MSG_GET_TABLE_SETTINGS> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

// A club may have several plans, hence the list. `clubId` stands here as well as in the rows, so
// the club is known even when `settings` is empty.
struct GetTableSettingsMsgAck : Msg<Cmd::MSG_GET_TABLE_SETTINGS_ACK> {
    int clubId = 0;
    std::vector<ClubPlanSetting> settings;

    void serialize(auto& io) { io(clubId, settings); }
};

struct ClubLogMsg : Msg<Cmd::MSG_CLUB_LOG> {
    int clubId = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, page); }
};

// Brings `clubId` and `page` back beside the rows, which lets a receiver match the answer to its
// request.
struct ClubLogMsgAck : Msg<Cmd::MSG_CLUB_LOG_ACK> {
    int clubId = 0;
    int page = 0;
    std::vector<ClubOperationLog> logs;

    void serialize(auto& io) { io(clubId, page, logs); }
};

using ClubLedgerClasses =
    ClassList<ClubMemberScoreLog, ClubPayLog, ClubPlanSetting, ClubOperationLog, ClubGameRecordMsg,
              ClubGameRecordMsgAck, ShowClubPayLogMsg, ShowClubPayLogMsgAck, ClubUpdatePayType, ShowRankMsg,
              ShowRankMsgAck, ClubOptDiamondMsg, ClubOptDiamondMsgAck, ClubCheckAddDiamond, SetTableSettingsMsg,
              SetTableSettingsMsgAck, GetTableSettingsMsg, GetTableSettingsMsgAck, ClubLogMsg, ClubLogMsgAck>;

} // namespace zq
