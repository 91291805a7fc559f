#pragma once

#include "app/msg/AnyRecord.h"
#include "app/msg/Records.h"

namespace zq {

/// The first message on a new connection. The sender fills in the two link values from the settings.
struct LinkValidationMsg : Msg<Cmd::MSG_LINK_VALIDATION> {
    std::string u1;
    std::string u2;

    void serialize(auto& io) { io(sCharBuf(u1), sCharBuf(u2)); }
};

struct LinkValidationMsgAck : Msg<Cmd::MSG_LINK_VALIDATION_ACK> {
    std::string serverName;
    std::string linkName;

    void serialize(auto& io) { io(sCharBuf(serverName), sCharBuf(linkName)); }
};

struct HeartBeatingMsg : Msg<Cmd::MSG_HEART_BEATING> {
    int r1Num = 0;
    int r2Num = 0;
    int r3Num = 0;
    int r4Num = 0;

    void serialize(auto& io) { io(r1Num, r2Num, r3Num, r4Num); }
};

struct HeartBeatingAckMsg : Msg<Cmd::MSG_HEART_BEATING_ACK> {};

/// The device record.
struct UpLoadBaseDatas {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.UpLoadBaseDatas";

    std::string device_id; ///< The app's package name.
    std::string device_type;
    std::string brand;
    std::string android_id;
    std::string ios_idfa; ///< The attribution campaign.
    std::string ios_idfv;
    std::string mac;
    std::string imei;
    int channel = 0;
    std::string ip;
    std::string ppi; ///< The screen size, as in "1280X720".
    std::string os_version;
    std::string game_version;

    void serialize(auto& io) {
        io(device_id, device_type, brand, android_id, ios_idfa, ios_idfv, mac, imei, channel, ip, ppi, os_version,
           game_version);
    }
};

/// The header `unused2` of a request that carries the device record.
inline constexpr int kDeviceInfoFollows = 2;

/// Header: `unused0` 1 on an automatic re-login, `unused1` the login kind, `unused2` whether the device record follows,
/// `unused3` the channel, `unused5` the developer switch.
struct LoginMsg : Msg<Cmd::MSG_GAME_LOGIN> {
    std::string account;
    std::string password; ///< A social sign-in keeps the avatar's address here.
    std::string machineCode;
    std::string userName;
    std::string qqOpenID;
    std::string wxOpenID;
    std::string client_ip;
    int iTargetPlatfrom = 0;
    int sex = 0;
    std::string unionid;
    UpLoadBaseDatas deviceInfo;
    int clientVersion = 0;
    std::string xlOpenID;
    std::string cnOpenID;
    std::string phoneNumber;
    int mobileCode = 0;
    std::string mostOneOpenID;
    std::string userPackge;
    std::string userChannel;

    void serialize(auto& io) {
        io(sCharBuf(account), sCharBuf(password), sCharBuf(machineCode), sCharBuf(userName), sCharBuf(qqOpenID),
           sCharBuf(wxOpenID), client_ip, iTargetPlatfrom, sex, unionid);
        if (unused2 == kDeviceInfoFollows)
            io(deviceInfo);
        io(clientVersion, sCharBuf(xlOpenID), sCharBuf(cnOpenID), phoneNumber, mobileCode, mostOneOpenID, userPackge,
           userChannel);
    }
};

struct LoginMsgAck : Msg<Cmd::MSG_GAME_LOGIN_ACK> {
    std::optional<GamePlayerVO> player;
    int result = 0;
    int reward = 0;
    int lifeCD = 0;
    int firstLogin = 0;
    std::string bigGift;
    int continueLanding = 0;
    std::vector<int> goldList;
    AnyRecords friendList;
    int ackFlags = 0;
    int handsDefintions = 0;
    std::vector<int> itemAndNumsList;
    std::vector<SystemConfigPara> clientParma;
    int noticeIsExit = 0;
    std::string noticeTitle;   ///< After a password reset: the new password.
    std::string noticeContent; ///< After a password reset: the account.
    int realDiamond = 0;
    std::string unionid;
    std::string phoneNumber;
    std::string wxOpenID;
    int state = 0;
    int playerType = 0;

    void serialize(auto& io) {
        io(player, result, reward, lifeCD, firstLogin, bigGift, continueLanding, goldList, friendList, ackFlags,
           handsDefintions, itemAndNumsList, clientParma, noticeIsExit, noticeTitle, noticeContent, realDiamond,
           unionid, phoneNumber, wxOpenID, state, playerType);
    }
};

struct GetPatchVersionMsg : Msg<Cmd::MSG_GET_PATCH_VESION> {
    int platformType = 0;       ///< 1 iOS, 2 Android.
    UpLoadBaseDatas deviceInfo; ///< Written, never read.

    void serialize(auto& io) {
        io(platformType);
        if (!io.reading && unused2 == kDeviceInfoFollows)
            io(deviceInfo);
    }
};

struct CheckPlayerExist : Msg<Cmd::MSG_GAME_IS_ACCOUNT_EXIST> {
    std::string account;
    int result = 0;
    int please_re_login = 0; ///< 1: log in again with the kept login record.

    void serialize(auto& io) { io(account, result, please_re_login); }
};

using LinkClasses = ClassList<LinkValidationMsg, LinkValidationMsgAck, HeartBeatingMsg, HeartBeatingAckMsg,
                              UpLoadBaseDatas, LoginMsg, LoginMsgAck, GetPatchVersionMsg, CheckPlayerExist>;

} // namespace zq
