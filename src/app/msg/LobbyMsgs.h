/*
 * Defines what the lobby exchanges with the server: changes to the player's properties,
 * configuration, cash-table tiers, notices, and the support chat. Some classes are pushes, others
 * pair a request with an ack, and the records among them travel inside those acks. The order
 * inside serialize is the wire order in both directions, so moving a field there breaks the match
 * with the server, while moving its declaration does not. LobbyClasses hands the classes to the
 * registry.
 */
#pragma once

#include "app/msg/Records.h"

namespace zq {

/// Header: `unused0` is `maxCreateClubNum`, `unused1` `maxClubPlayGame`, `unused2` `maxJoinClubNum`.
struct UpdatePlayerPropertyMsg : Msg<Cmd::MSG_GAME_UPDATE_PLAYER_PROPERTY> {
    Amount gold = 0;
    int diamond = 0;
    int score = 0;
    int wons = 0;
    int loses = 0;
    int playerType = 0;
    int parentIndex = 0;
    int serverCD = 0;
    float payBack = 0;
    int inviteCode = 0;
    int agentLevel = 0;
    int realDiamond = 0;

    void serialize(auto& io) {
        io(sInt(gold), diamond, score, wons, loses, playerType, parentIndex, serverCD, payBack);
        // The body is split into three io calls only to let this helper put inviteCode and
        // agentLevel in their place between payBack and realDiamond. The calls still form one run
        // of fields, so their order matters as much as the order within them.
        sAgentFields(io, inviteCode, agentLevel);
        io(realDiamond);
    }
};

struct GetGlobalConfigsMsg : Msg<Cmd::MSG_GET_GLOBAL_CONFIGS> {};

struct GetGlobalConfigsMsgAck : Msg<Cmd::MSG_GET_GLOBAL_CONFIGS_ACK> {
    std::vector<SystemConfigPara> clientParma;

    void serialize(auto& io) { io(clientParma); }
};

/// The push of one changed parameter.
struct GetConfigsMsgAck : Msg<Cmd::MSG_GLOBAL_CONFIG_CLIENT> {
    // Holds one parameter or none, unlike the list in GetGlobalConfigsMsgAck, so test it before
    // use.
    std::optional<SystemConfigPara> clientParma;

    void serialize(auto& io) { io(clientParma); }
};

/// One cash-table tier.
struct GoldGameProperty {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.GoldGameProperty";

    // A record has no header, so this hides no BaseMsg::roomID and is written only once, here in
    // the row.
    int roomID = 0;
    int level = 0;
    Amount dizhu = 0; ///< The boot, or the point value.
    // Hundredths of a rupee, like the other amounts of the tier: 50000 is 500 rupees.
    Amount minLimit = 0;
    Amount maxLimit = 0;
    int playerNum = 0;
    Amount serviceFee = 0;
    // The codec moves this as plain text and never looks inside, so whoever uses it has to parse
    // it and cope with a missing key.
    std::string deserved; ///< JSON with `isPratice`, `maxChaal`, `maxPot`, `level`.
    int totalRounds = 0;
    std::vector<int> records;
    std::vector<int> states;

    void serialize(auto& io) {
        io(roomID, level, sInt(dizhu), sInt(minLimit), sInt(maxLimit), playerNum, sInt(serviceFee), deserved,
           totalRounds, records, states);
    }
};

struct GameGetGoldGameListMsg : Msg<Cmd::MSG_GAME_GET_GOLD_GAME_LIST> {
    int gamePlayRule = 0;

    void serialize(auto& io) { io(gamePlayRule); }
};

struct GameGetGoldGameListMsgAck : Msg<Cmd::MSG_GAME_GET_GOLD_GAME_LIST_ACK> {
    // Repeats the field of the request, which lets the receiver tell which game the list belongs
    // to.
    int gamePlayRule = 0;
    std::vector<GoldGameProperty> gameList;

    void serialize(auto& io) { io(gamePlayRule, gameList); }
};

struct GameRoom {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.GameRoom";

    int roomID = 0;
    int price = 0;
    // The limits here are plain int and need no sInt, unlike the Amount limits of
    // GoldGameProperty.
    int minGold = 0;
    int maxGold = 0;
    int roomType = 0;
    int playerNum = 0;
    int fixedGold = 0;
    int supportNewPlayWay = 0;

    void serialize(auto& io) { io(roomID, price, minGold, maxGold, roomType, playerNum, fixedGold, supportNewPlayWay); }
};

struct SystemNotifyMsg : Msg<Cmd::MSG_SYSTEM_NOTIFY_MSG> {
    /// 0 toast, 1 box, 5 put out for idling, 6 put out for a low balance after header `unused0` milliseconds.
    int type = 0;
    // sCharBuf without a second argument uses the width GAME_ID_LENGTH, 256. Dropping the wrapper
    // would give the text the form of a plain string, which is a different one on the wire.
    std::string content;

    void serialize(auto& io) { io(type, sCharBuf(content)); }
};

/// A marquee text.
struct ScrollMsg : Msg<Cmd::MSG_GAME_SEND_SCROLL_MES> {
    std::string msg;
    int loopNum = 0;
    int removeAllPreviousMsg = 0;

    void serialize(auto& io) { io(msg, loopNum, removeAllPreviousMsg); }
};

struct CommonMsg : Msg<Cmd::MSG_COMMON> {
    int msgType = 0;
    int valueInt = 0;
    std::string valueStr;

    void serialize(auto& io) { io(msgType, valueInt, valueStr); }
};

struct NotifyNewMailMsg : Msg<Cmd::MSG_MAIL_NOTIFY_NEW_MAIL> {
    int notifyType = 0; ///< 0 silent, 1 show at once, 2 show outside a game.
    std::string title;
    std::string content;
    std::string kefuWx; ///< The customer-service contact.
    // Needs sLong because std::int64_t is also the type of Amount, and sInt would refuse an id
    // that does not fit 32 bits.
    std::int64_t mailId = 0;

    void serialize(auto& io) { io(notifyType, title, content, kefuWx, sLong(mailId)); }
};

/// One row of the support chat.
struct CustomerServiceDetail {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.CustomerServiceDetail";

    std::string createTime;
    std::string content;
    int sendId = 0; ///< 0: written by customer service.

    void serialize(auto& io) { io(createTime, content, sendId); }
};

struct CustomerLog : Msg<Cmd::MSG_CUSTOMER_LOG> {};

struct CustomerLogAck : Msg<Cmd::MSG_CUSTOMER_LOG_ACK> {
    std::vector<CustomerServiceDetail> list;

    void serialize(auto& io) { io(list); }
};

struct CustomerSendMas : Msg<Cmd::MSG_CUSTOMER_SEND_MSG> {
    std::string content;

    void serialize(auto& io) { io(content); }
};

// Has the same three values as CustomerServiceDetail, but content comes before createTime here and
// after it there. Both are strings, so mixing up the two orders would compile and swap the text
// with the time.
struct CustomerSendMasAck : Msg<Cmd::MSG_CUSTOMER_SEND_MSG_ACK> {
    std::string content;
    std::string createTime;
    int sendId = 0;

    void serialize(auto& io) { io(content, createTime, sendId); }
};

using LobbyClasses = ClassList<UpdatePlayerPropertyMsg, GetGlobalConfigsMsg, GetGlobalConfigsMsgAck, GetConfigsMsgAck,
                               GoldGameProperty, GameGetGoldGameListMsg, GameGetGoldGameListMsgAck, GameRoom,
                               SystemNotifyMsg, ScrollMsg, CommonMsg, NotifyNewMailMsg, CustomerServiceDetail,
                               CustomerLog, CustomerLogAck, CustomerSendMas, CustomerSendMasAck>;

} // namespace zq
