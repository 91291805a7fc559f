#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

/// Claims today's sign-in reward.
struct DailySignRewardsMsg : Msg<Cmd::MSG_ACTIVITY_LOGIN> {};

struct DailySignRewardsMsgAck : Msg<Cmd::MSG_ACTIVITY_LOGIN_ACK> {
    int result = 0; ///< 1: claimed.
    std::string message;

    void serialize(auto& io) { io(result, message); }
};

struct GetDailySignDayMsg : Msg<Cmd::MSG_ACTIVITY_LOGIN_COUNT> {};

struct GetDailySignDayMsgAck : Msg<Cmd::MSG_ACTIVITY_LOGIN_COUNT_ACK> {
    int count = 0;       ///< Days signed so far.
    int todayLingQu = 0; ///< 0 not yet claimed today, 1 claimed.

    void serialize(auto& io) { io(count, todayLingQu); }
};

struct WXGongzhonghaoActivityMsg : Msg<Cmd::MSG_WX_GONGZHONGHAO_ACTIVITY> {
    std::string unionid;

    void serialize(auto& io) { io(unionid); }
};

struct RewardItem {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.RewardItem";

    int Reward_Index = 0;
    std::string Reward_Name;
    std::string description;
    int Reward_type = 0;
    int Reward_value = 0;

    void serialize(auto& io) { io(Reward_Index, Reward_Name, description, Reward_type, Reward_value); }
};

struct PlayerReward {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.PlayerReward";

    std::string rewardId;
    int playerIndex = 0;
    std::string playerName;
    int rewardIndex = 0;
    std::string rewardName;
    double rewardTime = 0;
    int state = 0;

    void serialize(auto& io) { io(rewardId, playerIndex, playerName, rewardIndex, rewardName, rewardTime, state); }
};

struct RewardActivityLotteryMsg : Msg<Cmd::MSG_ACTIVITY_LOTTERY_DRAW> {
    int optType = 0; ///< 0 draw, 1 claim after sharing.
    std::string rewardId;

    void serialize(auto& io) { io(optType, rewardId); }
};

struct RewardActivityLotteryMsgAck : Msg<Cmd::MSG_ACTIVITY_LOTTERY_DRAW_ACK> {
    int result = 0;
    int surplusNum = 0;
    std::optional<RewardItem> rewardItem;
    std::string rewardId;
    int optType = 0;
    AnyRecords scrollMsgs;

    void serialize(auto& io) { io(result, surplusNum, rewardItem, rewardId, optType, scrollMsgs); }
};

struct RewardActivityRecordMsg : Msg<Cmd::MSG_REWARD_ACTIVITY_LOG_SHOW> {
    int startIndex = 0;
    int endIndex = 0;
    int showType = 0;

    void serialize(auto& io) { io(startIndex, endIndex, showType); }
};

struct RewardActivityRecordMsgAck : Msg<Cmd::MSG_REWARD_ACTIVITY_LOG_SHOW_ACK> {
    int count = 0;
    int showType = 0;
    AnyRecords playerRewardList;

    void serialize(auto& io) { io(count, showType, playerRewardList); }
};

struct RedPackGetMsg : Msg<Cmd::MSG_GAME_REQ_GET_RED_PACK> {};

struct RedPackGetMsgAck : Msg<Cmd::MSG_GAME_REQ_GET_RED_PACK_ACK> {
    int ret = 0;
    Amount gold = 0;

    void serialize(auto& io) { io(ret, sInt(gold)); }
};

using ActivityClasses = ClassList<DailySignRewardsMsg, DailySignRewardsMsgAck, GetDailySignDayMsg,
                                  GetDailySignDayMsgAck, WXGongzhonghaoActivityMsg, RewardItem, PlayerReward,
                                  RewardActivityLotteryMsg, RewardActivityLotteryMsgAck, RewardActivityRecordMsg,
                                  RewardActivityRecordMsgAck, RedPackGetMsg, RedPackGetMsgAck>;

} // namespace zq
