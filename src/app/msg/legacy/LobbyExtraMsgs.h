/*
 * Defines assorted lobby messages: agent figures, the reward activity, the red-packet wallet, a
 * phone number, the service setting and the gold-coin rules. Apart from the cash-out and the phone
 * number, the requests have no fields, so the command says everything and they declare no
 * `serialize`. The answers pass their fields to `io` in a fixed order, with `DetailAward` as the
 * one record defined here. `LobbyExtraClasses` gathers the types for `classesOf`, the empty
 * requests included.
 */
#pragma once

#include "app/msg/ActivityMsgs.h"
#include "app/msg/AnyRecord.h"

namespace zq {

struct AgentTicketMsgAck : Msg<Cmd::MSG_AGENT_TICKET_ACK> {
    std::string ticket;

    void serialize(auto& io) { io(ticket); }
};

struct AgentInfoMsg : Msg<Cmd::MSG_AGENT_INFO> {};

struct AgentInfoAckMsg : Msg<Cmd::MSG_AGENT_INFO_ACK> {
    int allXiajiNum = 0; ///< Players below the agent.
    int allPayNum = 0;
    double rebate = 0;

    void serialize(auto& io) { io(allXiajiNum, allPayNum, rebate); }
};

struct RewardActivityShowMsg : Msg<Cmd::MSG_REWARD_ACTIVITY_SHOW> {};

struct RewardActivityShowMsgAck : Msg<Cmd::MSG_REWARD_ACTIVITY_SHOW_ACK> {
    int result = 0;
    int recordNum = 0;
    int surplusNum = 0; ///< Draws left.
    std::vector<RewardItem> itemList;
    // These two lists are `AnyRecords`, unlike the typed `itemList`, so the receiver has to
    // establish the record class of a row before using it.
    AnyRecords scrollMsgs;
    AnyRecords tasks;

    void serialize(auto& io) { io(result, recordNum, surplusNum, itemList, scrollMsgs, tasks); }
};

struct GetWalletInfoMsg : Msg<Cmd::MSG_GET_WALLET_INFO> {};

struct GetWalletInfoMsgAck : Msg<Cmd::MSG_GET_WALLET_INFO_ACK> {
    double money = 0;

    void serialize(auto& io) { io(money); }
};

struct DetailAward {
    // The package differs from that of the club records, so do not copy the prefix from them.
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.DetailAward";

    double time = 0;
    std::string desc;
    double award = 0;

    void serialize(auto& io) { io(time, desc, award); }
};

struct GetRedPacketRainAwardDetailsMsg : Msg<Cmd::MSG_GET_RED_PACKET_RAIN_AWARD_DETAILS> {};

struct GetRedPacketRainAwardDetailsMsgAck : Msg<Cmd::MSG_GET_RED_PACKET_RAIN_AWARD_DETAILS_ACK> {
    std::vector<DetailAward> detailList;

    void serialize(auto& io) { io(detailList); }
};

/// Cashes out the red-packet wallet.
struct ExtractMoneyMsg : Msg<Cmd::MSG_EXTRACT_MONEY> {
    double num = 0;
    int type = 0;
    std::string targetAccount;

    void serialize(auto& io) { io(num, type, targetAccount); }
};

// Sends two amounts after `result`, both doubles, so swapping them would compile and show the
// balance left as the sum moved.
struct ExtractMoneyMsgAck : Msg<Cmd::MSG_EXTRACT_MONEY_ACK> {
    int result = 0;
    double moneyNum = 0;
    double leftNum = 0;

    void serialize(auto& io) { io(result, moneyNum, leftNum); }
};

// Both fields are strings, so the compiler does not notice if number and code are exchanged.
struct RequestCompletePhoneNumber : Msg<Cmd::MSG_REQUEST_COMPLETE_PHONE_NUMBER> {
    std::string phoneNumber;
    std::string comfirmCode;

    void serialize(auto& io) { io(phoneNumber, comfirmCode); }
};

struct GetPlayerOnlineTimeMsg : Msg<Cmd::MSG_GET_PLAYER_ONLINE_TIME> {};

/// Asks for the lobby's service setting.
struct GetServiceRuleMsg : Msg<Cmd::MSG_GET_SERVICE_RULE_MSG> {};

struct GetServiceRuleMsgAck : Msg<Cmd::MSG_GET_SERVICE_RULE_MSG_ACK> {
    // Passed on as text without being parsed here, so its interpretation is up to the receiver.
    std::string value;

    void serialize(auto& io) { io(value); }
};

/// Asks which rules the gold-coin tables offer.
struct QueryGoldGames : Msg<Cmd::MSG_QUERY_GOLD_GAMES> {};

struct QueryGoldGamesAck : Msg<Cmd::MSG_QUERY_GOLD_GAMES_ACK> {
    // An empty list means that no rule is offered, and it is also the state before anything has
    // been read.
    std::vector<int> ruleList;

    void serialize(auto& io) { io(ruleList); }
};

using LobbyExtraClasses =
    ClassList<AgentTicketMsgAck, AgentInfoMsg, AgentInfoAckMsg, RewardActivityShowMsg, RewardActivityShowMsgAck,
              GetWalletInfoMsg, GetWalletInfoMsgAck, DetailAward, GetRedPacketRainAwardDetailsMsg,
              GetRedPacketRainAwardDetailsMsgAck, ExtractMoneyMsg, ExtractMoneyMsgAck, RequestCompletePhoneNumber,
              GetPlayerOnlineTimeMsg, GetServiceRuleMsg, GetServiceRuleMsgAck, QueryGoldGames, QueryGoldGamesAck>;

} // namespace zq
