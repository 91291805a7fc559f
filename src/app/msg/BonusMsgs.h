/*
 * Moves bonus, referral and ranking data as requests and acks built around one shared row,
 * PlayerRewardBonus. A paged request sends page and size, and its ack returns both with a total
 * and the rows; the acks for a single row hold an optional one. Several classes have the same
 * fields and differ only in the command given to Msg, which is what Message::as compares. A new
 * class must also join BonusClasses, or MsgUtil finds no type for its command.
 */
#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

/// One row of the bonus and referral screens; each reads only some of the fields.
struct PlayerRewardBonus {
    // The spelling is part of the protocol: the record travels behind this name, and AnyRecord::as
    // compares it too, so it has to stay exactly as the server writes it.
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.PlayerRewardBouns";

    std::string createTime;
    // Hundredths of a rupee, so 1250 is 12.50 rupees. The amounts of this row travel in 32 bits:
    // 50,000,000 rupees would be 5,000,000,000 hundredths, which does not fit, and the whole
    // message would not be written.
    Amount bonusToday = 0;
    Amount invitedGold = 0;
    Amount deposited = 0;
    Amount rewardNum = 0;
    std::string playerName;
    std::string account;
    int chargeCount = 0;
    Amount chargeMoney = 0;
    int playerIndex = 0;
    Amount sumMoney = 0;
    int ranking = 0; ///< 0: outside the first hundred.
    int headImg = 0;
    int inviteNum = 0;
    Amount useNum = 0;
    int rewardType = 0;
    int rewardSubType = 0;
    std::string invalidTime;
    std::string rewardId;

    // All nineteen fields travel in each row, in this order, and those a screen ignores are not
    // left out. The seven amounts need sInt, because the type Amount alone does not ask for the
    // 32-bit form.
    void serialize(auto& io) {
        io(createTime, sInt(bonusToday), sInt(invitedGold), sInt(deposited), sInt(rewardNum), playerName, account,
           chargeCount, sInt(chargeMoney), playerIndex, sInt(sumMoney), ranking, headImg, inviteNum, sInt(useNum),
           rewardType, rewardSubType, invalidTime, rewardId);
    }
};

struct MyBonusLogMsg : Msg<Cmd::MSG_BOUNS_LOG> {
    int page = 0;
    int size = 0;

    void serialize(auto& io) { io(page, size); }
};

struct MyBonusLogMsgAck : Msg<Cmd::MSG_BOUNS_LOG_ACK> {
    int page = 0;
    int size = 0;
    // Sent as a number of its own and not taken from logList.size(), which counts only the rows in
    // this ack.
    int totalCount = 0;
    std::vector<PlayerRewardBonus> logList;

    void serialize(auto& io) { io(page, size, totalCount, logList); }
};

// The two times and the rewardId are passed on as plain strings: serialize checks neither their
// format nor that the start comes before the end.
struct MyBonusDetailsLogMsg : Msg<Cmd::MSG_BOUNS_DETAIL_LOG> {
    int page = 0;
    int size = 0;
    std::string startTime;
    std::string endTime;
    std::string rewardId;

    void serialize(auto& io) { io(page, size, startTime, endTime, rewardId); }
};

struct MyBonusDetailsLogMsgAck : Msg<Cmd::MSG_BOUNS_DETAIL_LOG_ACK> {
    int page = 0;
    int size = 0;
    int totalCount = 0;
    std::vector<PlayerRewardBonus> logList;

    void serialize(auto& io) { io(page, size, totalCount, logList); }
};

/// Asks for the bonus balance. Not to be confused with `MyBonusTotalMsg`.
struct MyBonustotalMsg : Msg<Cmd::MSG_BOUNS_SUM> {};

// Brings back a single amount, while MyBonusTotalMsgAck, whose name differs only in the case of
// one letter, brings back a whole row.
struct MyBonustotalMsgAck : Msg<Cmd::MSG_BOUNS_SUM_ACK> {
    Amount sum = 0;

    void serialize(auto& io) { io(sInt(sum)); }
};

struct BindFriendCodeMsg : Msg<Cmd::MSG_GAME_BIND_AGENT> {
    int inviteCode = 0;

    void serialize(auto& io) { io(inviteCode); }
};

struct BindFriendCodeMsgAck : Msg<Cmd::MSG_GAME_BIND_AGENT_ACK> {
    int result = 0; ///< 1 bound; 0 failed, and `content` says why.
    int inviteCode = 0;
    std::string content;

    void serialize(auto& io) { io(result, inviteCode, content); }
};

/// Asks for the referral totals.
struct MyBonusTotalMsg : Msg<Cmd::MSG_REWARD_BOUNS_SUM> {};

struct MyBonusTotalMsgAck : Msg<Cmd::MSG_REWARD_BOUNS_SUM_ACK> {
    // Can be empty, so test it before reading the row.
    std::optional<PlayerRewardBonus> myTotal;

    void serialize(auto& io) { io(myTotal); }
};

struct MyBonusListMsg : Msg<Cmd::MSG_REWARD_BOUNS_GROUP_BYDATE_INFO> {
    int page = 0;
    int size = 0;

    void serialize(auto& io) { io(page, size); }
};

struct MyBonusListMsgAck : Msg<Cmd::MSG_REWARD_BOUNS_GROUP_BYDATE_INFO_ACK> {
    int page = 0;
    int size = 0;
    int totalCount = 0;
    std::vector<PlayerRewardBonus> list;

    void serialize(auto& io) { io(page, size, totalCount, list); }
};

struct ReferralListMsg : Msg<Cmd::MSG_REWARD_REFERRAL_INFO> {
    int page = 0;
    int size = 0;

    void serialize(auto& io) { io(page, size); }
};

struct ReferralListMsgAck : Msg<Cmd::MSG_REWARD_REFERRAL_INFO_ACK> {
    int page = 0;
    int size = 0;
    int totalCount = 0;
    std::vector<PlayerRewardBonus> list;

    void serialize(auto& io) { io(page, size, totalCount, list); }
};

// Lists no fields of its own: the empty serialize of Msg applies, and the command with its header
// is the whole request.
struct BillboardSelfMsg : Msg<Cmd::MSG_REWARD_RANKING_INFO> {};

struct BillboardSelfMsgAck : Msg<Cmd::MSG_REWARD_RANKING_INFO_ACK> {
    // Empty means that no row came at all, which is not the same as a row whose ranking is 0.
    std::optional<PlayerRewardBonus> myBillboard;

    void serialize(auto& io) { io(myBillboard); }
};

struct BillboardListMsg : Msg<Cmd::MSG_REWARD_RANKING_ALL_INFO> {
    int page = 0;
    int size = 0;

    void serialize(auto& io) { io(page, size); }
};

struct BillboardListMsgAck : Msg<Cmd::MSG_REWARD_RANKING_ALL_INFO_ACK> {
    int page = 0;
    int size = 0;
    int totalCount = 0;
    std::vector<PlayerRewardBonus> list;

    void serialize(auto& io) { io(page, size, totalCount, list); }
};

using BonusClasses =
    ClassList<PlayerRewardBonus, MyBonusLogMsg, MyBonusLogMsgAck, MyBonusDetailsLogMsg, MyBonusDetailsLogMsgAck,
              MyBonustotalMsg, MyBonustotalMsgAck, BindFriendCodeMsg, BindFriendCodeMsgAck, MyBonusTotalMsg,
              MyBonusTotalMsgAck, MyBonusListMsg, MyBonusListMsgAck, ReferralListMsg, ReferralListMsgAck,
              BillboardSelfMsg, BillboardSelfMsgAck, BillboardListMsg, BillboardListMsgAck>;

} // namespace zq
