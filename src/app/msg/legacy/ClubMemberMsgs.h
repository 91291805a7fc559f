/*
 * Defines the messages by which players apply to a club and managers decide on applications, list
 * members and act on them. Requests and acknowledgements are bound to their commands through
 * `Msg`, while `ClubApply`, `ClubMember` and `ClubMemberPartnerInfo` are records nested in the
 * list answers. `serialize` serves reading and writing with one field order. `ShowApplyListMsgAck`
 * does more than pass fields on: after reading, it unpacks the `status` of its rows through
 * `ClubApply::splitStatus`. `ClubMemberClasses` gathers the types for `classesOf`.
 */
#pragma once

#include "app/msg/BaseMsg.h"
#include "app/msg/legacy/Halves.h"

namespace zq {

// `status` has two forms. As received in a list it is packed with the type; after `splitStatus` it
// holds the plain status and `applyType` the type. `serialize` does not split, so a record read
// outside `ShowApplyListMsgAck` keeps `status` as it came and `applyType` at 0.
struct ClubApply {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubApply";

    std::int64_t applyId = 0;
    int clubId = 0;
    int playerIndex = 0;
    std::string playerName;
    double applyTime = 0;
    /// 1 under review, 2 joined, 3 refused, 4 withdrawn, 5 removed from the club, 6 club dissolved.
    int status = 0;
    std::string headImgUrl;
    std::string applyWay;
    std::string wxAccout;
    std::string clubName;
    std::string managerName;
    int applyType = 0; ///< Not on the wire: `ShowApplyListMsgAck` takes it out of `status`.

    void serialize(auto& io) {
        // `applyType` is left out, so writing a record that has been split sends the low byte of
        // `status` without the type.
        io(sLong(applyId), clubId, playerIndex, playerName, applyTime, status, headImgUrl, applyWay, wxAccout, clubName,
           managerName);
    }

    /// In a list of applications, the high half of `status` is the type and only its low byte the status.
    void splitStatus() {
        // The type has to be taken before the mask clears the high half. For `status` 0x00020001
        // this gives `applyType` 2 and then `status` 1. Call it once per record: a second call
        // would find the high half empty and set `applyType` to 0.
        applyType = highHalf(status);
        // Bits 8 to 15 are dropped too and end up in neither field: 0x00020301 also gives type 2
        // and status 1.
        status &= 0xFF;
    }
};

struct ClubMember {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubMember";

    std::int64_t memberId = 0;
    int clubId = 0;
    int playerIndex = 0;
    std::string playerName;
    int level = 0;
    std::int64_t score = 0;
    double joinTime = 0;
    double lastLoginTime = 0;
    // Test the bits instead of comparing the whole value, since a new member who is banned from
    // play does not equal 1.
    int order = 0; ///< 0 old, 1 new; the ban from play is a further bit.
    int onlineStatus = 0;
    std::string wxAccout;
    std::string headImgUrl;

    void serialize(auto& io) {
        io(sLong(memberId), clubId, playerIndex, playerName, level, sLong(score), joinTime, lastLoginTime, order,
           onlineStatus, wxAccout, headImgUrl);
    }
};

// Does not say which member it describes, as `superiorIndex` is the superior's. Its position in
// `ShowMemberListMsgAck::partnerInfos` is the link to the member.
struct ClubMemberPartnerInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubMemberPartnerInfo";

    int isPartner = 0;
    std::string superiorHeadImgUrl;
    std::string superiorName;
    int superiorIndex = 0;

    void serialize(auto& io) { io(isPartner, superiorHeadImgUrl, superiorName, superiorIndex); }
};

struct ApplyClubMsg : Msg<Cmd::MSG_APPLY_CLUB> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

/// Header `unused0` is 0 for an application and 1 for its withdrawal.
struct ApplyClubMsgAck : Msg<Cmd::MSG_APPLY_CLUB_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

struct PlayerUpdateWxAccount : Msg<Cmd::MSG_PLAYER_UPDATE_WX_ACCOUNT> {
    std::string wxAccount;

    void serialize(auto& io) { io(wxAccount); }
};

// `result` follows the account here, whereas the other acknowledgements in this header that have a
// `result` send it first.
struct PlayerUpdateWxAccountAck : Msg<Cmd::MSG_PLAYER_UPDATE_WX_ACCOUNT_ACK> {
    std::string wxAccount;
    int result = 0;

    void serialize(auto& io) { io(wxAccount, result); }
};

struct ShowApplyListMsg : Msg<Cmd::MSG_SHOW_APPLY_LIST> {
    int clubId = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, page); }
};

struct ShowApplyListMsgAck : Msg<Cmd::MSG_SHOW_APPLY_LIST_ACK> {
    int result = 0;
    int page = 0;
    int size = 0;
    std::vector<ClubApply> applyList;

    void serialize(auto& io) {
        // The rows have to be filled before the loop below can split them.
        io(result, page, size, applyList);
        // Splitting is for received rows alone. Done while writing, it would alter the message
        // being sent and strip the type from the caller's rows.
        if (io.reading)
            for (ClubApply& row : applyList)
                row.splitStatus();
    }
};

struct OptApplyListMsg : Msg<Cmd::MSG_OPT_APPLY_LIST> {
    int clubId = 0;
    std::int64_t applyId = 0;
    int type = 0; ///< The manager's decision.

    void serialize(auto& io) { io(clubId, sLong(applyId), type); }
};

struct OptApplyListMsgAck : Msg<Cmd::MSG_OPT_APPLY_LIST_ACK> {
    int result = 0; ///< 4: the application was withdrawn meanwhile.

    void serialize(auto& io) { io(result); }
};

struct GetClubRecentApplyNum : Msg<Cmd::MSG_CLUB_GET_RECENT_APPLY_NUM> {
    int clubId = 0;

    void serialize(auto& io) { io(clubId); }
};

struct GetClubRecentApplyNumAck : Msg<Cmd::MSG_CLUB_GET_RECENT_APPLY_NUM_ACK> {
    int clubId = 0;
    int applyNum = 0;

    void serialize(auto& io) { io(clubId, applyNum); }
};

struct ShowMemberListMsg : Msg<Cmd::MSG_SHOW_MEMBER_LIST> {
    int clubId = 0;
    int page = 0;
    std::string searchKey;

    void serialize(auto& io) { io(clubId, page, searchKey); }
};

/// Header `unused2` is the page count. The three lists run in parallel.
struct ShowMemberListMsgAck : Msg<Cmd::MSG_SHOW_MEMBER_LIST_ACK> {
    int page = 0;
    int size = 0;
    // Entry i of `partnerInfos` and of `flowerNumsList` belongs to `members[i]`, so reorder or
    // filter the three together and append pages to them alike.
    std::vector<ClubMember> members;
    std::string clubName;
    std::vector<ClubMemberPartnerInfo> partnerInfos;
    std::vector<int> flowerNumsList;
    int dailyFlowerSend = 0;

    void serialize(auto& io) { io(page, size, members, clubName, partnerInfos, flowerNumsList, dailyFlowerSend); }
};

// What `operationValue` means depends on `operationType`. It is 64 bits wide, like
// `ClubMember::score`, so it holds values beyond the range of int. The answer does not return it,
// so a caller who wants to apply the change locally has to keep it.
struct OptMemberMsg : Msg<Cmd::MSG_OPT_MEMBER> {
    int clubId = 0;
    std::int64_t memberId = 0;
    int operationType = 0;
    std::int64_t operationValue = 0;

    void serialize(auto& io) { io(clubId, sLong(memberId), operationType, sLong(operationValue)); }
};

struct OptMemberMsgAck : Msg<Cmd::MSG_OPT_MEMBER_ACK> {
    int result = 0;
    std::int64_t memberId = 0;
    int operationType = 0;

    void serialize(auto& io) { io(result, sLong(memberId), operationType); }
};

struct ClubGetPlayerInfo : Msg<Cmd::MSG_CLUB_GET_PLAYER_INFO> {
    int clubId = 0;
    int playerIndex = 0;

    void serialize(auto& io) { io(clubId, playerIndex); }
};

struct ClubGetPlayerInfoAck : Msg<Cmd::MSG_CLUB_GET_PLAYER_INFO_ACK> {
    int result = 0;
    int clubId = 0;
    int playerIndex = 0;
    std::string playerName;
    std::string playerHeadImage;

    void serialize(auto& io) { io(result, clubId, playerIndex, playerName, playerHeadImage); }
};

/// Adds a player without an application.
struct ClubAddMeb : Msg<Cmd::MSG_CLUB_ADD_MEB> {
    int clubId = 0;
    int playerIndex = 0;

    void serialize(auto& io) { io(clubId, playerIndex); }
};

// Names neither club nor player, so the caller has to remember what it asked for.
struct ClubAddMebAck : Msg<Cmd::MSG_CLUB_ADD_MEB_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

using ClubMemberClasses =
    ClassList<ClubApply, ClubMember, ClubMemberPartnerInfo, ApplyClubMsg, ApplyClubMsgAck, PlayerUpdateWxAccount,
              PlayerUpdateWxAccountAck, ShowApplyListMsg, ShowApplyListMsgAck, OptApplyListMsg, OptApplyListMsgAck,
              GetClubRecentApplyNum, GetClubRecentApplyNumAck, ShowMemberListMsg, ShowMemberListMsgAck, OptMemberMsg,
              OptMemberMsgAck, ClubGetPlayerInfo, ClubGetPlayerInfoAck, ClubAddMeb, ClubAddMebAck>;

} // namespace zq
