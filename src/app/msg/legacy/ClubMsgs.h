#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

struct Club {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.Club";

    int id = 0;
    int tableNums = 0;
    int creatorPlayerIndex = 0;
    std::string creatorPlayerName;
    int memberNum = 0;
    int onlineNum = 0;
    int diamond = 0; ///< Room cards.
    std::string name;
    std::string notice;
    double createTime = 0;
    int myState = 0;
    int payType = 0; ///< Room cards are 0 public, 1 private.

    void serialize(auto& io) {
        io(id, tableNums, creatorPlayerIndex, creatorPlayerName, memberNum, onlineNum, diamond, name, notice,
           createTime, myState, payType);
    }
};

struct CreateClubMsg : Msg<Cmd::MSG_CREATE_CLUB> {
    std::string name;
    std::string notice;

    void serialize(auto& io) { io(name, notice); }
};

struct CreateClubMsgAck : Msg<Cmd::MSG_CREATE_CLUB_ACK> {
    int result = 0;
    std::string content;

    void serialize(auto& io) { io(result, content); }
};

struct SearchClubMsg : Msg<Cmd::MSG_SEARCH_CLUB> {
    std::string content;
    int page = 0;

    void serialize(auto& io) { io(content, page); }
};

/// Header `unused1` is the searching player's standing with the club found: 0 not applied, else as
/// `ClubApply::status`.
/// Each int list holds one value per club of `itemList`; a switch is 1 when on.
struct SearchClubMsgAck : Msg<Cmd::MSG_SEARCH_CLUB_ACK> {
    int page = 0;
    int size = 0;
    std::vector<Club> itemList;
    std::vector<int> goodNumberList;
    std::vector<int> topList;
    std::vector<int> partnerList;
    std::vector<int> showStartedList;
    std::vector<int> permitCreateRoomList;
    std::vector<int> flowerNumList;
    std::vector<int> flowerSwitchList;
    std::vector<int> watchList;
    std::vector<int> dismissTableList;
    std::vector<int> closedList;

    void serialize(auto& io) {
        io(page, size, itemList, goodNumberList, topList, partnerList, showStartedList, permitCreateRoomList,
           flowerNumList, flowerSwitchList, watchList, dismissTableList, closedList);
    }
};

struct ClubGetInfoMsg : Msg<Cmd::MSG_CLUB_GET_INFO> {
    int clubId = 0;
    int playerIndex = 0;

    void serialize(auto& io) { io(clubId, playerIndex); }
};

struct ClubGetInfoMsgAck : Msg<Cmd::MSG_CLUB_GET_INFO_ACK> {
    int clubId = 0;
    int playerIndex = 0;
    int isMember = 0;
    Club clubObj;

    void serialize(auto& io) { io(clubId, playerIndex, isMember, clubObj); }
};

struct ClubChangeNameMsg : Msg<Cmd::MSG_CLUB_CHANGE_NAME> {
    int clubId = 0;
    std::string name;

    void serialize(auto& io) { io(clubId, name); }
};

struct ClubChangeNameMsgAck : Msg<Cmd::MSG_CLUB_CHANGE_NAME_ACK> {
    int result = 0;
    int clubId = 0;
    std::string name;

    void serialize(auto& io) { io(result, clubId, name); }
};

struct ClubModifyMsg : Msg<Cmd::MSG_CLUB_MODIFY> {
    int clubId = 0;
    std::string notice;

    void serialize(auto& io) { io(clubId, notice); }
};

struct ClubModifyMsgAck : Msg<Cmd::MSG_CLUB_MODIFY_ACK> {
    int result = 0;
    std::string notice;

    void serialize(auto& io) { io(result, notice); }
};

/// Hands the club over to a member.
struct ExchangeClubMsg : Msg<Cmd::MSG_CLUB_EXCHANGE_CREATOR> {
    int clubId = 0;
    int playerIndex = 0;

    void serialize(auto& io) { io(clubId, playerIndex); }
};

struct ExchangeClubMsgAck : Msg<Cmd::MSG_CLUB_EXCHANGE_CREATOR_ACK> {
    /// 1 handed over, 2 no such club, 3 not the creator, 4 no such member, 5 he has too many clubs.
    /// The dispatch takes 0 for success and 6 for a pending request to leave.
    int result = 0;
    int clubId = 0;

    void serialize(auto& io) { io(result, clubId); }
};

struct ClubDismissMsg : Msg<Cmd::MSG_CLUB_DISMISS> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

struct ClubDismissMsgAck : Msg<Cmd::MSG_CLUB_DISMISS_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

struct ClubExitMsg : Msg<Cmd::MSG_CLUB_EXIT> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

struct ClubExitMsgAck : Msg<Cmd::MSG_CLUB_EXIT_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

/// Pushed to a player whom a club has acted on.
struct MemberBeOptMsgAck : Msg<Cmd::MSG_CLUB_MEMBER_BE_OPT_ACK> {
    int optCode = 0; ///< 0 removed, 1 admitted, 2 club dissolved.
    int clubId = 0;
    std::string clubName;

    void serialize(auto& io) { io(optCode, clubId, clubName); }
};

/// Pushed when a club's tables have changed.
struct ClubNotifyRefreshTableInfoAck : Msg<Cmd::MSG_CLUB_NOTIFY_REFRESH_TABLE_INFO_ACK> {
    int clubId = 0;
    int tableCount = 0;

    void serialize(auto& io) { io(clubId, tableCount); }
};

using ClubClasses = ClassList<Club, CreateClubMsg, CreateClubMsgAck, SearchClubMsg, SearchClubMsgAck, ClubGetInfoMsg,
                              ClubGetInfoMsgAck, ClubChangeNameMsg, ClubChangeNameMsgAck, ClubModifyMsg,
                              ClubModifyMsgAck, ExchangeClubMsg, ExchangeClubMsgAck, ClubDismissMsg, ClubDismissMsgAck,
                              ClubExitMsg, ClubExitMsgAck, MemberBeOptMsgAck, ClubNotifyRefreshTableInfoAck>;

} // namespace zq
