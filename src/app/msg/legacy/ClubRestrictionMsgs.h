#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

struct GetBanSameTablePlayerInfo : Msg<Cmd::MSG_CLUB_GET_BAN_SAME_TABLE_INFO> {
    int clubId = 0;
    int playerIndex = 0;
    int searchIndex = 0; ///< 0 lists everyone.
    int sType = 0;       ///< 0 those banned from his table, 1 the others.
    int page = 0;

    void serialize(auto& io) { io(clubId, playerIndex, searchIndex, sType, page); }
};

struct GetBanSameTablePlayerInfoAck : Msg<Cmd::MSG_CLUB_GET_BAN_SAME_TABLE_INFO_ACK> {
    AnyRecords players;
    int sType = 0;
    int curPage = 0;
    int allPage = 0;

    void serialize(auto& io) { io(players, sType, curPage, allPage); }
};

struct OpBanSameTableMsg : Msg<Cmd::MSG_CLUB_OP_BAN_SAME_TABLE> {
    int clubId = 0;
    int playerIndex = 0;
    int targetIndex = 0;
    int opCode = 0; ///< 0 bans, 1 lifts the ban.

    void serialize(auto& io) { io(clubId, playerIndex, targetIndex, opCode); }
};

struct OpBanSameTableMsgAck : Msg<Cmd::MSG_CLUB_OP_BAN_SAME_TABLE_ACK> {
    int targetIndex = 0;
    int opCode = 0;
    int result = 0; ///< 0 done, 1 banned already, 2 could not be lifted.

    void serialize(auto& io) { io(targetIndex, opCode, result); }
};

/// Asks for the reasons and durations of a ban from play.
struct GetBanGameConfInfoMsg : Msg<Cmd::MSG_CLUB_GET_BAN_GAME_CONF_INFO> {};

struct GetBanGameConfInfoMsgAck : Msg<Cmd::MSG_CLUB_GET_BAN_GAME_CONF_INFO_ACK> {
    std::vector<std::string> reasonList;
    std::vector<int> timeList; ///< Seconds; -1 is for ever.

    void serialize(auto& io) { io(reasonList, timeList); }
};

struct UpdateClubShowStartedInfo : Msg<Cmd::MSG_CLUB_UPDATE_SHOW_STARTED_INFO> {
    int clubId = 0;
    int isShow = 0;

    void serialize(auto& io) { io(clubId, isShow); }
};

struct UpdateClubShowStartedInfoAck : Msg<Cmd::MSG_CLUB_UPDATE_SHOW_STARTED_INFO_ACK> {
    int clubId = 0;
    int result = 0; ///< 0 switched off, 1 switched on.

    void serialize(auto& io) { io(clubId, result); }
};

struct UpdateGeneralMemberCreateRoomInfo : Msg<Cmd::MSG_CLUB_UPDATE_GENERAL_MEMBER_CREATE_ROOM_INFO> {
    int clubId = 0;
    int isOpen = 0;

    void serialize(auto& io) { io(clubId, isOpen); }
};

struct UpdateGeneralMemberCreateRoomInfoAck : Msg<Cmd::MSG_CLUB_UPDATE_GENERAL_MEMBER_CREATE_ROOM_INFO_ACK> {
    int clubId = 0;
    int result = 0; ///< 0 switched off, 1 switched on, 2 no such club, 3 not allowed.

    void serialize(auto& io) { io(clubId, result); }
};

struct UpdateClubCommonFunc : Msg<Cmd::MSG_CLUB_UPDATE_COMMON_FUNC> {
    int clubId = 0;
    int func = 0;     ///< 1 on, 0 off.
    int funcFlag = 0; ///< 1 watching, 2 dismissing tables, 3 closing the club for play.

    void serialize(auto& io) { io(clubId, func, funcFlag); }
};

struct UpdateClubCommonFuncAck : Msg<Cmd::MSG_CLUB_UPDATE_COMMON_FUNC_ACK> {
    int clubId = 0;
    int result = 0; ///< 1 done, 2 failed, 3 not allowed.
    int funcFlag = 0;

    void serialize(auto& io) { io(clubId, result, funcFlag); }
};

using ClubRestrictionClasses =
    ClassList<GetBanSameTablePlayerInfo, GetBanSameTablePlayerInfoAck, OpBanSameTableMsg, OpBanSameTableMsgAck,
              GetBanGameConfInfoMsg, GetBanGameConfInfoMsgAck, UpdateClubShowStartedInfo, UpdateClubShowStartedInfoAck,
              UpdateGeneralMemberCreateRoomInfo, UpdateGeneralMemberCreateRoomInfoAck, UpdateClubCommonFunc,
              UpdateClubCommonFuncAck>;

} // namespace zq
