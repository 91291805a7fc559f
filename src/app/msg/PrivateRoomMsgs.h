/*
 * Declares the messages for private tables: entering, creating and querying one, its closing
 * summary, messages between players, and the agent and replace-open-room exchanges. A struct's
 * serialize names its fields once, and the same call reads or writes depending on io, so the
 * argument order is the wire order. Structs based on Msg are bound to a command, while
 * AgentDaiKaiInfo and AgentRoomRecord are records identified by a server class name.
 * PrivateRoomClasses lists them all for the codec, so a new struct has to be added there too.
 */
#pragma once

#include "app/msg/AnyRecord.h"
#include "app/msg/Records.h"

namespace zq {

struct EnterVipRoomMsg : Msg<Cmd::MSG_GAME_ENTER_VIP_ROOM> {
    // A string, while vipTableID in QueryRoomInfoMsgAck is an int, so passing a value from one to
    // the other needs a conversion.
    std::string tableID;
    std::string psw;
    int roomID = 0;

    void serialize(auto& io) { io(sCharBuf(tableID), sCharBuf(psw), roomID); }
};

struct CreateVipRoomMsg : Msg<Cmd::MSG_GAME_VIP_CREATE_ROOM> {
    int quanNum = 0;
    std::string psw;
    int roomID = 0;
    int selectWayNum = 0;
    int MainGamePlayRule = 0;
    std::vector<int> MinorGamePlayRuleList;
    int playersNumber = 0;
    int payType = 0;
    int isDaiKai = 0;
    int daiKaiNumber = 0;
    std::vector<int> invitePlayerIndexs;
    int flowerVal = 0;

    // The two lists vary in length, so the fields behind them have no fixed offset: leaving out or
    // moving one argument shifts everything read after it.
    void serialize(auto& io) {
        io(quanNum, sCharBuf(psw), roomID, selectWayNum, MainGamePlayRule, MinorGamePlayRuleList, playersNumber,
           payType, isDaiKai, daiKaiNumber, invitePlayerIndexs, flowerVal);
    }
};

struct QueryRoomInfoMsgAck : Msg<Cmd::MSG_QUERY_ROOM_INFO_ACK> {
    int result = 0;
    int vipTableID = 0;
    int clubID = 0;
    std::string clubName;
    std::string creatorName;
    std::string createPlayerID;
    int newPlayWay = 0;
    int totalHand = 0;
    int maxPlayer = 0;
    int isJuntan = 0;
    int MainGamePlayRule = 0;
    std::vector<int> MinorGamePlayRuleList;

    // clubName is passed bare while the two creator strings go through sCharBuf. The wrapper
    // belongs to the wire format, so making the three alike would change the message.
    void serialize(auto& io) {
        io(result, vipTableID, clubID, clubName, sCharBuf(creatorName), sCharBuf(createPlayerID), newPlayWay, totalHand,
           maxPlayer, isJuntan, MainGamePlayRule, MinorGamePlayRuleList);
    }
};

/// The summary of a private table that has closed.
struct VipRoomCloseMsg : Msg<Cmd::MSG_GAME_VIP_ROOM_CLOSE> {
    std::vector<int> paoPos;
    std::vector<int> winPos; ///< Reading replaces the wire's list with `richestSeats`.
    std::vector<SimplePlayer> players;
    std::vector<int> flowerNumsList;

    /// The table positions of the rows that share the largest positive `gold`.
    [[nodiscard]] std::vector<int> richestSeats() const;

    void serialize(auto& io) {
        io(paoPos, winPos, players, flowerNumsList);
        // richestSeats works on players, so it can run only after the call above has filled them.
        // The wire's winPos must still be read to keep the later fields in place. With tablePos 0,
        // 2, 3 and gold 50, 50, -100 the result is seats 0 and 2. Writing skips this step and
        // sends winPos as the caller set it.
        if (io.reading)
            winPos = richestSeats();
    }
};

// Mirrors RecvMsgFromPlayerMsgAck: msgType and content have the same types and places, with a list
// of recipients where the other has a single sender.
struct SendMsgToPlayersMsg : Msg<Cmd::MSG_SEND_MSG_TO_PLAYERS> {
    std::vector<int> desPlayerIndexList;
    int msgType = 0;
    std::string content;

    void serialize(auto& io) { io(desPlayerIndexList, msgType, content); }
};

struct RecvMsgFromPlayerMsgAck : Msg<Cmd::MSG_RECV_MSG_FROM_PLAYER_ACK> {
    int srcPlayerIndex = 0;
    int msgType = 0;     ///< 1 table invitation, 2 club invitation.
    std::string content; ///< Kind 1: JSON with `vipTableID`, `tip`, `clubId`.

    void serialize(auto& io) { io(srcPlayerIndex, msgType, content); }
};

struct ClubAgreeInviteGameAgain : Msg<Cmd::MSG_CLUB_AGREE_INVITE_GAME_AGAIN> {
    int clubId = 0;
    int vipTableIndex = 0;
    int isAgree = 0;

    void serialize(auto& io) { io(clubId, vipTableIndex, isAgree); }
};

struct AgentDaiKaiInfo {
    // This record has no command of its own and travels in the vlist of AgentDaiKaiMsgAck. The
    // text is the server's name for it, so renaming the struct must leave it unchanged.
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.AgentDaiKaiInfo";

    int tabelId = 0;
    int primaryType = 0;
    int quanNum = 0;
    int playerNum = 0;
    int curPlayQuan = 0;
    int MainGamePlayRule = 0;
    std::vector<int> MinorGamePlayRuleList;
    AnyRecords playerlist;
    int payType = 0;
    int tableStatus = 0;

    void serialize(auto& io) {
        io(tabelId, primaryType, quanNum, playerNum, curPlayQuan, MainGamePlayRule, MinorGamePlayRuleList, playerlist,
           payType, tableStatus);
    }
};

struct AgentDaiKaiMsgAck : Msg<Cmd::MSG_AGENT_DAIKAI_ACK> {
    int result = 0;
    std::string msg;
    int pageIndex = 0;
    int totalPage = 0;
    std::vector<AgentDaiKaiInfo> vlist;
    std::vector<int> autoList;
    std::vector<int> flowerFlagList;

    // The three lists are coded independently and their sizes are not compared, so check bounds
    // before pairing entries by index.
    void serialize(auto& io) { io(result, msg, pageIndex, totalPage, vlist, autoList, flowerFlagList); }
};

struct AgentRoomRecord {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.AgentRoomRecord";

    int targetId = 0;
    std::string targetName;
    int authMoney = 0;

    void serialize(auto& io) { io(targetId, targetName, authMoney); }
};

struct GetAgentAutoInfoAck : Msg<Cmd::MSG_AGENT_PLAYER_ACK> {
    int result = 0;
    int pageIndex = 0;
    int totalPage = 0;
    AnyRecords recordList;

    void serialize(auto& io) { io(result, pageIndex, totalPage, recordList); }
};

struct AgentTicketMsg : Msg<Cmd::MSG_AGENT_TICKET> {
    int playerIndex = 0;

    void serialize(auto& io) { io(playerIndex); }
};

struct ReplaceOpenRoomShowPlayersMsg : Msg<Cmd::MSG_REPLACE_OPEN_ROOM_SHOW_PLAYERS> {
    int roomId = 0;

    void serialize(auto& io) { io(roomId); }
};

// The body does not repeat roomId, so the caller has to remember which room it asked about.
struct ReplaceOpenRoomShowPlayersMsgAck : Msg<Cmd::MSG_REPLACE_OPEN_ROOM_SHOW_PLAYERS_ACK> {
    AnyRecords playerList;

    void serialize(auto& io) { io(playerList); }
};

struct ReplaceOpenRoomKnickPlayerMsg : Msg<Cmd::MSG_REPLACE_OPEN_ROOM_KINCK_PLAYER> {
    int roomId = 0;
    // Text here, although player indexes in the neighbouring messages are ints.
    std::string playerIndex;

    void serialize(auto& io) { io(roomId, playerIndex); }
};

struct ReplaceOpenRoomKnickPlayerMsgAck : Msg<Cmd::MSG_REPLACE_OPEN_ROOM_KINCK_PLAYER_ACK> {
    // The field's type selects its wire form, so widening this to int would change the message.
    std::uint8_t operationState = 0;

    void serialize(auto& io) { io(operationState); }
};

using PrivateRoomClasses =
    ClassList<EnterVipRoomMsg, CreateVipRoomMsg, QueryRoomInfoMsgAck, VipRoomCloseMsg, SendMsgToPlayersMsg,
              RecvMsgFromPlayerMsgAck, ClubAgreeInviteGameAgain, AgentDaiKaiInfo, AgentDaiKaiMsgAck, AgentRoomRecord,
              GetAgentAutoInfoAck, AgentTicketMsg, ReplaceOpenRoomShowPlayersMsg, ReplaceOpenRoomShowPlayersMsgAck,
              ReplaceOpenRoomKnickPlayerMsg, ReplaceOpenRoomKnickPlayerMsgAck>;

} // namespace zq
