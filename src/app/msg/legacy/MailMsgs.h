/*
 * Defines the mail and player-recall messages exchanged with the server, and the records they
 * carry. A message is identified by the command in its `Msg` base, a record by its
 * `s_server_class_name`. Each struct with fields of its own hands them to `io` in one `serialize`,
 * so both directions share one field order. `MailClasses` at the end lists the structs for the
 * registry; one left out of it gets no row from `classesOf`.
 */
#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

struct Mail {
    // Registry key of the record: `getMsgByClassName` matches this text, not the name of the
    // struct, so it must stay equal to the name the server uses.
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.Mail";

    int mailId = 0;
    int mailType = 0; ///< 0 system, 1 reward.
    std::string title;
    std::string content;
    int status = 0; ///< 0 unread, 1 read, 2 claimed, 3 deleted.
    double date = 0;

    // The argument order is the field order of the record, so a field added, dropped or moved here
    // changes the format for the peer too.
    void serialize(auto& io) { io(mailId, mailType, title, content, status, date); }
};

struct MailReward {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.MailReward";

    int itemType = 0;
    int num = 0;

    void serialize(auto& io) { io(itemType, num); }
};

struct CheckNewMailMsg : Msg<Cmd::MSG_MAIL_CHECK_NEW_MAIL_MSG> {};

struct CheckNewMailMsgAck : Msg<Cmd::MSG_MAIL_CHECK_NEW_MAIL_MSG_ACK> {
    int newMailNum = 0;

    void serialize(auto& io) { io(newMailNum); }
};

struct GetMailMsg : Msg<Cmd::MSG_MAIL_GET_MAIL_MSG> {
    int mailType = 0;

    void serialize(auto& io) { io(mailType); }
};

struct GetMailMsgAck : Msg<Cmd::MSG_MAIL_GET_MAIL_MSG_ACK> {
    std::vector<Mail> mails;

    void serialize(auto& io) { io(mails); }
};

struct GetMailDetailMsg : Msg<Cmd::MSG_MAIL_GET_MAIL_DETAIL_MSG> {
    int mailId = 0;

    void serialize(auto& io) { io(mailId); }
};

// Repeats `mailId`, so the answer can be matched to its request. Unlike `Mail`, it also lists the
// rewards.
struct GetMailDetailMsgAck : Msg<Cmd::MSG_MAIL_GET_MAIL_DETAIL_MSG_ACK> {
    int mailId = 0;
    std::string title;
    std::string content;
    std::vector<MailReward> rewards;
    std::string kefuWx; ///< The customer-service contact.

    void serialize(auto& io) { io(mailId, title, content, rewards, kefuWx); }
};

// `mailType` 0 leaves the claim to the one mail in `mailId`. Type 1 claims for all reward mails,
// but system mails, whose own type is 0, cannot be named as a group.
struct GetMailRewardMsg : Msg<Cmd::MSG_MAIL_GET_REWARD_MSG> {
    int mailId = 0;
    int mailType = 0; ///< When not 0, claims for every mail of this type.

    void serialize(auto& io) { io(mailId, mailType); }
};

struct GetMailRewardMsgAck : Msg<Cmd::MSG_MAIL_GET_REWARD_MSG_ACK> {
    std::vector<MailReward> rewards;

    void serialize(auto& io) { io(rewards); }
};

struct DeleteMailMsg : Msg<Cmd::MSG_MAIL_DELETE_MSG> {
    int mailId = 0;
    int mailType = 0; ///< When not 0, deletes every read mail of this type.

    void serialize(auto& io) { io(mailId, mailType); }
};

// Carries neither `mailId` nor `mailType`, so the caller has to remember what it asked to delete.
struct DeleteMailMsgAck : Msg<Cmd::MSG_MAIL_DELETE_MSG_ACK> {
    int result = 0; ///< 1 done, 0 failed.

    void serialize(auto& io) { io(result); }
};

struct QueryMailRewardMsg : Msg<Cmd::MSG_MAIL_QUERY_REWARD_MSG> {
    int mailType = 0;

    void serialize(auto& io) { io(mailType); }
};

// Same content as `GetMailRewardMsgAck`, but a class of its own because the registry allows one
// class per command.
struct QueryMailRewardMsgAck : Msg<Cmd::MSG_MAIL_QUERY_REWARD_MSG_ACK> {
    std::vector<MailReward> rewards;

    void serialize(auto& io) { io(rewards); }
};

/// A player who came back after a pause.
struct RecallPlayer {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.RecallPlayer";

    int playerIndex = 0;
    std::string nickname;
    std::string startTime;
    std::string endTime;
    int rewardId = 0;
    int state = 0;

    void serialize(auto& io) { io(playerIndex, nickname, startTime, endTime, rewardId, state); }
};

/// Asks for the recall tasks.
struct recallactMsg : Msg<Cmd::MSG_RECALLACT_MSG> {};

struct recallactMsgAck : Msg<Cmd::MSG_RECALLACT_MSG_ACK> {
    int result = 0;
    std::int64_t timeLong = 0;
    // `AnyRecords` leaves the class of the tasks open, so a reader must check what each record is.
    AnyRecords tasks;
    std::vector<int> taskMultiples;

    void serialize(auto& io) { io(result, sLong(timeLong), tasks, taskMultiples); }
};

struct recallactRecordMsg : Msg<Cmd::MSG_RECALLACT_RECORD_MSG> {};

struct recallactRecordMsgAck : Msg<Cmd::MSG_RECALLACT_RECORD_MSG_ACK> {
    int result = 0;
    int hasAlive = 0;
    std::vector<RecallPlayer> records;

    void serialize(auto& io) { io(result, hasAlive, records); }
};

/// Claims the reward for one recalled player.
struct recallactRecordReceiveMsg : Msg<Cmd::MSG_RECALLACT_RECORD_RECEIVE_MSG> {
    int playerIndex = 0;

    void serialize(auto& io) { io(playerIndex); }
};

using MailClasses =
    ClassList<Mail, MailReward, CheckNewMailMsg, CheckNewMailMsgAck, GetMailMsg, GetMailMsgAck, GetMailDetailMsg,
              GetMailDetailMsgAck, GetMailRewardMsg, GetMailRewardMsgAck, DeleteMailMsg, DeleteMailMsgAck,
              QueryMailRewardMsg, QueryMailRewardMsgAck, RecallPlayer, recallactMsg, recallactMsgAck,
              recallactRecordMsg, recallactRecordMsgAck, recallactRecordReceiveMsg>;

} // namespace zq
