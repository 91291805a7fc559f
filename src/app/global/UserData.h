#pragma once

#include "engine/core/Service.h"

#include <map>
#include <optional>
#include <string>

namespace zq {

struct LoginMsg;

/// The user's preferences and the identity of the last sign-in. A new field also needs its line in UserData.cpp.
struct UserData {
    /// The player's own avatar, under the writable path.
    std::string headImgPng = "headImg.png";
    float effectVolume = -1;
    float musicVolume = -1;
    int gameBgColorType = 1;
    std::string gameVersion = "1.0";
    int gameLanguageCfgIndex = 1;
    int gameEmojClosed = 1;
    int gpsWarningSwitch = 0;
    int bigHandCard = 0;
    int gameEmojCount = 0;
    int _playerIndex = 0;
    int userMode = 1;
    /// 1 makes the lobby announce the switch.
    int userModeChanged = 0;
    /// Both the vibration choice (0 is on) and the style of the tile faces.
    int mjCardType = 0;
    int playerVoiceClose = 0;
    int createRoomWanfaTishi = 1;
    std::optional<int> lastRoomId;
    bool realTimeVoiceSwitchOn = true;
    std::int64_t reLoginDate = 0;

    std::string unionid;
    std::string nickname;
    std::string machineCode;
    std::string accessToken;
    std::string refreshTokenXL;
    int sex = 0;
    std::optional<std::string> openid;
    std::optional<std::string> headimgurl;
    std::optional<std::string> xlOpenID;
    std::optional<std::string> cnOpenID;
    std::optional<std::string> mostOneOpenID;

    /// What the stored record holds beyond the fields above, as JSON texts.
    std::map<std::string, std::string> otherMembers;
};

inline constinit Service<UserData> g_UserDataTable;

/// Merges the stored record into `g_UserDataTable`. A member of the wrong type is logged and skipped.
void ReadLocalConfigData();
/// Marks the places where the record has changed. It writes nothing: changes last until the app ends.
inline void WriteLocalConfigData() {}
/// Stores each field that has a value as a text under the field's own name.
void storeUserDataAsTextKeys();

[[nodiscard]] LoginMsg G_TransUserDataToLoginData();
void G_TransLoginDataToUserData(const LoginMsg& data);

/// Base64.
[[nodiscard]] std::string DataEncode(std::string_view bytes);
[[nodiscard]] std::optional<std::string> DataDecode(std::string_view text);

} // namespace zq
