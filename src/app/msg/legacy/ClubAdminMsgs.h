#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

struct UpdateClubMemberRemarkInfoMsg : Msg<Cmd::MSG_CLUB_UPDATE_MEMBER_REMARK_INFO> {
    int clubId = 0;
    int playerIndex = 0;
    std::string remarkName;
    std::string remarkWx;

    void serialize(auto& io) { io(clubId, playerIndex, remarkName, remarkWx); }
};

struct UpdateClubMemberRemarkInfoMsgAck : Msg<Cmd::MSG_CLUB_UPDATE_MEMBER_REMARK_INFO_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

struct QueryClubMemberRemarkInfoMsg : Msg<Cmd::MSG_CLUB_QUERY_MEMBER_REMARK_INFO> {
    int clubId = 0;
    int playerIndex = 0;

    void serialize(auto& io) { io(clubId, playerIndex); }
};

struct QueryClubMemberRemarkInfoMsgAck : Msg<Cmd::MSG_CLUB_QUERY_MEMBER_REMARK_INFO_ACK> {
    int clubId = 0;
    int playerIndex = 0;
    std::string playerName;
    std::string remarkName;
    std::string remarkWx;

    void serialize(auto& io) { io(clubId, playerIndex, playerName, remarkName, remarkWx); }
};

struct GetShareInfoMsg : Msg<Cmd::MSG_CLUB_GET_SHARE_INFO> {
    int playerIndex = 0;

    void serialize(auto& io) { io(playerIndex); }
};

struct GetShareInfoMsgAck : Msg<Cmd::MSG_CLUB_GET_SHARE_INFO_ACK> {
    int playerIndex = 0;
    std::string playerID;

    void serialize(auto& io) { io(playerIndex, playerID); }
};

struct GetRecordShareUrlMsg : Msg<Cmd::MSG_CLUB_GET_RECORD_SHARE_URL> {
    int clubId = 0;
    int playerIndex = 0;

    void serialize(auto& io) { io(clubId, playerIndex); }
};

struct GetRecordShareUrlMsgAck : Msg<Cmd::MSG_CLUB_GET_RECORD_SHARE_URL_ACK> {
    int clubId = 0;
    int playerIndex = 0;
    std::string shareurl;

    void serialize(auto& io) { io(clubId, playerIndex, shareurl); }
};

struct GetClubAutoRechargeInfoMsg : Msg<Cmd::MSG_CLUB_GET_AUTO_RECHARGE_INFO> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

struct GetClubAutoRechargeInfoMsgAck : Msg<Cmd::MSG_CLUB_GET_AUTO_RECHARGE_INFO_ACK> {
    std::vector<int> optionalNums;
    int thresholdNum = 0;
    int isAutoRecharge = 0;
    int autoRechargeNum = 0;

    void serialize(auto& io) { io(optionalNums, thresholdNum, isAutoRecharge, autoRechargeNum); }
};

struct UpdateClubAutoRechargeInfoMsg : Msg<Cmd::MSG_CLUB_UPDATE_AUTO_RECHARGE_INFO> {
    int clubId = 0;
    int isAutoRecharge = 0;
    int autoRechargeNum = 0;

    void serialize(auto& io) { io(clubId, isAutoRecharge, autoRechargeNum); }
};

struct UpdateClubAutoRechargeInfoMsgAck : Msg<Cmd::MSG_CLUB_UPDATE_AUTO_RECHARGE_INFO_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

/// Pins a club in the player's list, or unpins it. Has no answer.
struct TopClubMsg : Msg<Cmd::MSG_CLUB_TOP_CLUB> {
    int clubId = 0;
    int status = 0;

    void serialize(auto& io) { io(clubId, status); }
};

struct GetClubDenyInviteInfoMsg : Msg<Cmd::MSG_CLUB_GET_DENY_INVITE_INFO> {
    int clubId = 0; ///< 0 lists every refusal, -1 every club.
    int playerIndex = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, playerIndex, page); }
};

struct ClubMemberDenyInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubMemberDenyInfo";

    int playerIndex = 0;
    std::string playerName;
    std::string headImgUrl;
    int denyStatus = 0; ///< 1: refused.

    void serialize(auto& io) { io(playerIndex, playerName, headImgUrl, denyStatus); }
};

struct GetClubDenyInviteInfoMsgAck : Msg<Cmd::MSG_CLUB_GET_DENY_INVITE_INFO_ACK> {
    int clubId = 0;
    int denyAllInvite = 0;
    std::vector<zq::ClubMemberDenyInfo> ClubMemberDenyInfo;
    int currentPage = 0;
    int totalPage = 0;

    void serialize(auto& io) { io(clubId, denyAllInvite, ClubMemberDenyInfo, currentPage, totalPage); }
};

struct OpClubDenyInviteMsg : Msg<Cmd::MSG_CLUB_OP_DENY_INVITE> {
    int clubId = 0;
    int playerIndex = 0; ///< 0: the whole club.
    int opCode = 0;      ///< 0 refuses, 1 lifts the refusal.

    void serialize(auto& io) { io(clubId, playerIndex, opCode); }
};

struct OpClubDenyInviteMsgAck : Msg<Cmd::MSG_CLUB_OP_DENY_INVITE_ACK> {
    int clubId = 0;
    int playerIndex = 0;
    int result = 0; ///< 0 done, 1 failed, 2 too many refusals.

    void serialize(auto& io) { io(clubId, playerIndex, result); }
};

using ClubAdminClasses =
    ClassList<UpdateClubMemberRemarkInfoMsg, UpdateClubMemberRemarkInfoMsgAck, QueryClubMemberRemarkInfoMsg,
              QueryClubMemberRemarkInfoMsgAck, GetShareInfoMsg, GetShareInfoMsgAck, GetRecordShareUrlMsg,
              GetRecordShareUrlMsgAck, GetClubAutoRechargeInfoMsg, GetClubAutoRechargeInfoMsgAck,
              UpdateClubAutoRechargeInfoMsg, UpdateClubAutoRechargeInfoMsgAck, TopClubMsg, GetClubDenyInviteInfoMsg,
              ClubMemberDenyInfo, GetClubDenyInviteInfoMsgAck, OpClubDenyInviteMsg, OpClubDenyInviteMsgAck>;

} // namespace zq
