/*
 * Defines the messages about a club's partners, the players under them and the games these have
 * played. The queries narrow step by step: the partners of a club, then one partner's players with
 * their counts or their names, then a single subordinate by period. Two further pairs add or
 * remove a partner or a subordinate, and another lists candidates for that. Longer lists come in
 * pages, with `curPage` and `allPage` in the answer. As `serialize` fixes the field order for both
 * directions, a change there changes the wire format.
 */
#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

/// Here and below, a search index of 0 lists everyone.
struct GetPartnerInfo : Msg<Cmd::MSG_CLUB_GET_PARTNER_INFO> {
    int clubId = 0;
    int searchIndex = 0;
    int filterScore = 0;

    void serialize(auto& io) { io(clubId, searchIndex, filterScore); }
};

/// A partner and the games he has played.
struct ClubPartnerCountInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubPartnerCountInfo";

    int playerIndex = 0;
    std::string playerName;
    std::string headImgUrl;
    int monthCountNum = 0;
    int weekCountNum = 0;
    int todayCountNum = 0;

    void serialize(auto& io) { io(playerIndex, playerName, headImgUrl, monthCountNum, weekCountNum, todayCountNum); }
};

// `ClubPartnerCountInfo` has no field for flowers, so their numbers come in a list of their own.
// Nothing here ties the two lengths together, so check the size before indexing one list by the
// other.
struct GetPartnerInfoAck : Msg<Cmd::MSG_CLUB_GET_PARTNER_INFO_ACK> {
    std::vector<ClubPartnerCountInfo> partnerInfos;
    std::vector<int> flowerNumsList;

    void serialize(auto& io) { io(partnerInfos, flowerNumsList); }
};

// `partnerIndex` picks the partner whose players are listed, and `searchSubIndex` narrows the list
// to one of those players.
struct GetPartnerDetailInfo : Msg<Cmd::MSG_CLUB_GET_PARTNER_DETAIL_INFO> {
    int clubId = 0;
    int partnerIndex = 0;
    int searchSubIndex = 0;
    int filterScore = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, partnerIndex, searchSubIndex, filterScore, page); }
};

/// A player's games, by the size of the table.
struct ClubPartnerSubCountInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubPartnerSubCountInfo";

    int playerIndex = 0;
    std::string playerName;
    std::string headImgUrl;
    int count2PlayerNum = 0;
    int count3PlayerNum = 0;
    int count4PlayerNum = 0;
    int count5PlayerNum = 0;
    // Received as a number of its own and not summed here, so changing one of the counts by table
    // size does not update it.
    int countAllNum = 0;
    int opValue = 0;

    void serialize(auto& io) {
        io(playerIndex, playerName, headImgUrl, count2PlayerNum, count3PlayerNum, count4PlayerNum, count5PlayerNum,
           countAllNum, opValue);
    }
};

struct GetPartnerDetailInfoAck : Msg<Cmd::MSG_CLUB_GET_PARTNER_DETAIL_INFO_ACK> {
    // May be absent, and is empty by default, so test it before use. The other players' rows come
    // in `otherCountInfos`, where an empty vector stands for none.
    std::optional<ClubPartnerSubCountInfo> myCountInfos;
    std::vector<ClubPartnerSubCountInfo> otherCountInfos;
    int curPage = 0;
    int allPage = 0;
    int subNum = 0;

    void serialize(auto& io) { io(myCountInfos, otherCountInfos, curPage, allPage, subNum); }
};

// Holds just what is needed to show a player. `GetPartnerSubInfoAck` uses it where
// `GetPartnerDetailInfoAck` sends the rows with game counts.
struct PlayerBaseInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.PlayerBaseInfo";

    int playerIndex = 0;
    std::string playerName;
    std::string headImgUrl;

    void serialize(auto& io) { io(playerIndex, playerName, headImgUrl); }
};

struct GetPartnerSubInfo : Msg<Cmd::MSG_CLUB_GET_PARTNER_SUB_INFO> {
    int clubId = 0;
    int partnerIndex = 0;
    int searchIndex = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, partnerIndex, searchIndex, page); }
};

struct GetPartnerSubInfoAck : Msg<Cmd::MSG_CLUB_GET_PARTNER_SUB_INFO_ACK> {
    std::vector<PlayerBaseInfo> players;
    int curPage = 0;
    int allPage = 0;

    void serialize(auto& io) { io(players, curPage, allPage); }
};

// Both values of `sType` are answered by the same message and record type, so the choice changes
// what the rows mean and not their layout.
struct GetPartnerSubDetailInfo : Msg<Cmd::MSG_CLUB_GET_PARTNER_SUB_DETAIL_INFO> {
    int clubId = 0;
    int partnerIndex = 0;
    int subIndex = 0;
    int sType = 0; ///< 0 details, 1 statistics.

    void serialize(auto& io) { io(clubId, partnerIndex, subIndex, sType); }
};

/// A subordinate's games in one period, by the size of the table.
struct ClubPartnerSubDetailCountInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ClubPartnerSubDetailCountInfo";

    // The period comes as text and not as a time value, so comparing two of them compares strings.
    std::string countTime;
    int count2PlayerNum = 0;
    int count3PlayerNum = 0;
    int count4PlayerNum = 0;
    int count5PlayerNum = 0;
    int countAllNum = 0;

    void serialize(auto& io) {
        // The five counts after the text are ints, so a swap would compile and show, say, games
        // for three under games for four.
        io(countTime, count2PlayerNum, count3PlayerNum, count4PlayerNum, count5PlayerNum, countAllNum);
    }
};

// `sType` comes back so that the receiver can tell details from statistics, which the rows do not
// show. The subordinate's index does not come back and has to be remembered from the request.
struct GetPartnerSubDetailInfoAck : Msg<Cmd::MSG_CLUB_GET_PARTNER_SUB_DETAIL_INFO_ACK> {
    int sType = 0;
    std::vector<ClubPartnerSubDetailCountInfo> infos;

    void serialize(auto& io) { io(sType, infos); }
};

struct GetMembersForPartnerOpMsg : Msg<Cmd::MSG_CLUB_GET_MEMBERS_FOR_PARTNER_OP> {
    int clubId = 0;
    int sType = 0; ///< 0 those who are not partners, 1 those without a superior.
    int searchIndex = 0;
    int page = 0;

    void serialize(auto& io) { io(clubId, sType, searchIndex, page); }
};

// Unlike the request, this has no `sType`, so the caller has to remember which of the two groups
// it asked for.
struct GetMembersForPartnerOpMsgAck : Msg<Cmd::MSG_CLUB_GET_MEMBERS_FOR_PARTNER_OP_ACK> {
    // Held as `AnyRecords`, so the record class of the rows is not fixed by this struct.
    AnyRecords partnerOpplayers;
    int curPage = 0;
    int allPage = 0;

    void serialize(auto& io) { io(partnerOpplayers, curPage, allPage); }
};

struct OpPartnerMsg : Msg<Cmd::MSG_CLUB_OP_PARTNER> {
    int clubId = 0;
    int partnerIndex = 0;
    // As 0 is also the default, a message whose `opCode` was left unset asks for an addition.
    int opCode = 0; ///< 0 adds, 1 removes.

    void serialize(auto& io) { io(clubId, partnerIndex, opCode); }
};

// Read `result` together with `opCode`: 0 with 0 is a partner added, 1 with 0 a partner removed. A
// default-made object has 0 in both and so looks like a successful addition.
struct OpPartnerMsgAck : Msg<Cmd::MSG_CLUB_OP_PARTNER_ACK> {
    int partnerIndex = 0;
    int opCode = 0;
    int result = 0; ///< 0 done, 1 a partner already, 2 not a partner, 3 too many partners.

    void serialize(auto& io) { io(partnerIndex, opCode, result); }
};

struct OpPartnerSubMsg : Msg<Cmd::MSG_CLUB_OP_PARTNER_SUB> {
    int clubId = 0;
    int partnerIndex = 0;
    int subIndex = 0;
    int opCode = 0; ///< 0 adds, 1 removes.

    void serialize(auto& io) { io(clubId, partnerIndex, subIndex, opCode); }
};

// Returns the subordinate but not the partner, so a caller that shows several partners has to keep
// `partnerIndex` from its request.
struct OpPartnerSubMsgAck : Msg<Cmd::MSG_CLUB_OP_PARTNER_SUB_ACK> {
    int subIndex = 0;
    int opCode = 0;
    int result = 0; ///< 0 done, 1 failed.

    void serialize(auto& io) { io(subIndex, opCode, result); }
};

using ClubPartnerClasses =
    ClassList<GetPartnerInfo, ClubPartnerCountInfo, GetPartnerInfoAck, GetPartnerDetailInfo, ClubPartnerSubCountInfo,
              GetPartnerDetailInfoAck, PlayerBaseInfo, GetPartnerSubInfo, GetPartnerSubInfoAck, GetPartnerSubDetailInfo,
              ClubPartnerSubDetailCountInfo, GetPartnerSubDetailInfoAck, GetMembersForPartnerOpMsg,
              GetMembersForPartnerOpMsgAck, OpPartnerMsg, OpPartnerMsgAck, OpPartnerSubMsg, OpPartnerSubMsgAck>;

} // namespace zq
