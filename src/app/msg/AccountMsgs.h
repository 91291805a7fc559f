#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

/// What a `MobileCodeMsg` is for.
namespace purpose {
inline constexpr int kOneTimeCode = 0;
inline constexpr int kBankAccount = 0x87;
inline constexpr int kUpi = 0x88;
inline constexpr int kPayer = 0x89;
inline constexpr int kWithdrawalPhone = 0x90;

[[nodiscard]] constexpr bool bindsAccount(int value) {
    return value == kBankAccount || value == kUpi;
}
} // namespace purpose

/// Goes before the ten digits of every phone number that is sent.
inline constexpr auto kCountryPrefix = "91";

/// Asks for a one-time code or binds payout details. Header `unused5` is the `purpose`; `unused2` is 1 in a request for
/// a code.
struct MobileCodeMsg : Msg<Cmd::MSG_MOBILE_CODE> {
    std::string upiName;     ///< The account holder.
    std::string phoneNumber; ///< Bank binding: the IFSC code.
    std::string account;
    std::string extInfo; ///< Bank binding: the bank's name.
    int operation = 0;

    void serialize(auto& io) { io(upiName, phoneNumber, account, extInfo, operation); }
};

/// Header `unused5` repeats the request's purpose.
struct MobileCodeMsgAck : Msg<Cmd::MSG_MOBILE_CODE_ACK> {
    int result = 0;
    std::string resultStr;
    int time = 0; ///< Seconds before another code may be asked for.
    int operation = 0;

    void serialize(auto& io) { io(result, resultStr, time, operation); }
};

/// Header `unused1` is 1 for a password reset.
struct RegisterPlayerMsg : Msg<Cmd::MSG_GAME_REGISTER_PLAYER> {
    std::string account;
    std::string password;
    std::string nickname;
    std::string refereePhone;
    int deviceFlag = 0;
    int mobileCode = 0;
    std::string userPackge;
    std::string userChannel;

    void serialize(auto& io) {
        io(account, password, nickname, refereePhone, deviceFlag, mobileCode, userPackge, userChannel);
    }
};

struct UpdatePlayerInfoMsg : Msg<Cmd::MSG_UPDATE_PLAYER_INFO> {
    int headImg = 0;

    void serialize(auto& io) { io(headImg); }
};

struct UpdatePlayerInfoMsgAck : Msg<Cmd::MSG_UPDATE_PLAYER_INFO_ACK> {
    int result = 0; ///< 2: changed.
    int headImg = 0;

    void serialize(auto& io) { io(result, headImg); }
};

struct CheckPhoneNumberBindMsg : Msg<Cmd::MSG_CHECK_PHONE_NUMBER_BIND> {
    std::string phoneNumber;

    void serialize(auto& io) { io(phoneNumber); }
};

struct CheckPhoneNumberBindMsgAck : Msg<Cmd::MSG_CHECK_PHONE_NUMBER_BIND_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

struct RequestCompletePhoneNumberAck : Msg<Cmd::MSG_REQUEST_COMPLETE_PHONE_NUMBER_ACK> {
    int result = 0;
    std::string resultStr;
    std::string phoneNumber;

    void serialize(auto& io) { io(result, resultStr, phoneNumber); }
};

struct PlayerOperationMsg : Msg<Cmd::MSG_GAME_SEND_PLAYER_OPERATIOIN_STRING> {
    int opertaionID = 0;
    std::string account;
    std::string playerName;
    int headIndex = 0;
    int sex = 0;
    std::string oldPassWord;
    std::string newPassWord;
    int canFriend = 0;
    std::string opStr;

    void serialize(auto& io) {
        io(opertaionID, sCharBuf(account), sCharBuf(playerName), headIndex, sex, sCharBuf(oldPassWord),
           sCharBuf(newPassWord), canFriend, sCharBuf(opStr));
    }
};

struct ValidateMsgAck : Msg<Cmd::MSG_GROUP_CENTER_SERVER_FIND_NICKNAME_ACK> {
    int result = 0;
    std::string optStr;

    void serialize(auto& io) { io(result, optStr); }
};

struct PlayerUpdatePasswordAck : ValidateMsgAck {
    static constexpr Cmd m_cmd = Cmd::MSG_GAME_PLAYER_UPDATE_PASSWORD_ACK;
};

struct PostMessageMsgAck : Msg<Cmd::MSG_POST_USER_INFO_ACK> {
    int infoType = 0;
    int opertaionID = 0;
    int timeLenght = 0;
    std::string playerID;
    std::string account;
    std::string nickname;
    int playerindex = 0;
    Bytes infoSound;
    std::string infoText;

    void serialize(auto& io) {
        io(infoType, opertaionID, timeLenght, sCharBuf(playerID), sCharBuf(account), sCharBuf(nickname), playerindex,
           infoSound, sCharBuf(infoText));
    }
};

struct PlayerRealNameAuthenticationMsg : Msg<Cmd::MSG_REAL_NAME_AUTHENTICATION> {
    std::string playerIndex;
    std::string playerRealName;
    std::string playerRealID;

    void serialize(auto& io) { io(playerIndex, playerRealName, playerRealID); }
};

struct PlayerRealNameAuthenticationMsgAck : Msg<Cmd::MSG_REAL_NAME_AUTHENTICATION_ACK> {
    int isPlayerAuthenticated = 0;

    void serialize(auto& io) { io(isPlayerAuthenticated); }
};

struct UnbindPlayerRealNameMsg : Msg<Cmd::MSG_UNBIND_PLAYER_REAL_NAME> {
    int targetPlayerIndex = 0;
    int operation = 0;

    void serialize(auto& io) { io(targetPlayerIndex, operation); }
};

struct UnbindPlayerRealNameMsgAck : Msg<Cmd::MSG_UNBIND_PLAYER_REAL_NAME_ACK> {
    int result = 0;
    int playerIndex = 0;
    std::string playerName;
    int operation = 0;

    void serialize(auto& io) { io(result, playerIndex, playerName, operation); }
};

struct GetPlayerOnlineTimeMsgAck : Msg<Cmd::MSG_GET_PLAYER_ONLINE_TIME_ACK> {
    int onlineTime = 0;

    void serialize(auto& io) { io(onlineTime); }
};

using AccountClasses =
    ClassList<MobileCodeMsg, MobileCodeMsgAck, RegisterPlayerMsg, UpdatePlayerInfoMsg, UpdatePlayerInfoMsgAck,
              CheckPhoneNumberBindMsg, CheckPhoneNumberBindMsgAck, RequestCompletePhoneNumberAck, PlayerOperationMsg,
              ValidateMsgAck, PlayerUpdatePasswordAck, PostMessageMsgAck, PlayerRealNameAuthenticationMsg,
              PlayerRealNameAuthenticationMsgAck, UnbindPlayerRealNameMsg, UnbindPlayerRealNameMsgAck,
              GetPlayerOnlineTimeMsgAck>;

} // namespace zq
