#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

struct ClubFlowerOptListMsg : Msg<Cmd::MSG_CLUB_GET_FLOWER_OPT_LIST> {
    int clubId = 0;
    int page = 0;
    int searId = 0; ///< A player index; 0 lists everyone.

    void serialize(auto& io) { io(clubId, page, searId); }
};

struct ClubFlowerOptListMsgAck : Msg<Cmd::MSG_CLUB_GET_FLOWER_OPT_LIST_ACK> {
    int curPage = 0;
    int allPage = 0;
    AnyRecords inviteList;

    void serialize(auto& io) { io(curPage, allPage, inviteList); }
};

struct ClubOptFlowerMsg : Msg<Cmd::MSG_CLUB_FLOWER_OPT> {
    int clubId = 0;
    int optType = 0; ///< 0 gives, 1 deducts.
    int optValue = 0;
    std::vector<int> optMemberIds;

    void serialize(auto& io) { io(clubId, optType, optValue, optMemberIds); }
};

struct ClubOptFlowerMsgAck : Msg<Cmd::MSG_CLUB_FLOWER_OPT_ACK> {
    /// 0 done, 1 failed, 2 not allowed, 3 no such member, 4 not to oneself, 5 no such club, 6 too many members,
    /// 7 bad operation, 8 bad number, 9 not enough flowers.
    int result = 0;

    void serialize(auto& io) { io(result); }
};

struct ClubPlanFlowerSettingMsg : Msg<Cmd::MSG_CLUB_SET_FLOWER> {
    int clubId = 0;
    std::int64_t planUid = 0;
    int startState = 0;
    int payType = 0;
    int cond = 0;
    int num = 0;

    void serialize(auto& io) { io(clubId, sLong(planUid), startState, payType, cond, num); }
};

struct ClubPlanFlowerSettingMsgAck : Msg<Cmd::MSG_CLUB_SET_FLOWER_ACK> {
    /// 0 done, 1 failed, 2 not allowed, 3 no such club, 4 not a member, 5 no such plan, 6 bad name length,
    /// 7 forbidden words, 8 bad condition, 9 bad number, 10 flowers are switched off.
    int result = 0;
    std::int64_t planUid = 0;
    int startState = 0;

    void serialize(auto& io) { io(result, sLong(planUid), startState); }
};

/// The flowers taken on one date, by the size of the table.
struct ClubFlowerCounter {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubFlowerCounter";

    int flowerNum2 = 0;
    int flowerNum3 = 0;
    int flowerNum4 = 0;
    int flowerNum5 = 0;
    std::string dateStr;
    std::string extStr;

    void serialize(auto& io) { io(flowerNum2, flowerNum3, flowerNum4, flowerNum5, dateStr, extStr); }
};

struct ClubShowFlowerDetailMsg : Msg<Cmd::MSG_CLUB_SEVEN_FLOWER_DETAIL> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

struct ClubShowFlowerDetailMsgAck : Msg<Cmd::MSG_CLUB_SEVEN_FLOWER_DETAIL_ACK> {
    std::vector<ClubFlowerCounter> recordList;

    void serialize(auto& io) { io(recordList); }
};

/// The flowers that a plan's tables take from their players.
struct ClubPlanFlowerSetting {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubPlanFlowerSetting";

    int startState = 0; ///< 1: flowers are taken.
    int payType = 0;    ///< 0 the biggest winner pays, 1 all share.
    int cond = 1;       ///< The score condition.
    int num = 0;
    std::string extStr;

    void serialize(auto& io) { io(startState, payType, cond, num, extStr); }
};

struct GetFlowerSettingMsg : Msg<Cmd::MSG_CLUB_GET_FLOWER_SETTING> {
    int tableId = 0;

    void serialize(auto& io) { io(tableId); }
};

struct GetFlowerSettingMsgAck : Msg<Cmd::MSG_CLUB_GET_FLOWER_SETTING_ACK> {
    int clubId = 0;
    std::int64_t planUid = 0;
    std::optional<ClubPlanFlowerSetting> setting;

    void serialize(auto& io) { io(clubId, sLong(planUid), setting); }
};

using ClubFlowerClasses =
    ClassList<ClubFlowerOptListMsg, ClubFlowerOptListMsgAck, ClubOptFlowerMsg, ClubOptFlowerMsgAck,
              ClubPlanFlowerSettingMsg, ClubPlanFlowerSettingMsgAck, ClubFlowerCounter, ClubShowFlowerDetailMsg,
              ClubShowFlowerDetailMsgAck, ClubPlanFlowerSetting, GetFlowerSettingMsg, GetFlowerSettingMsgAck>;

} // namespace zq
