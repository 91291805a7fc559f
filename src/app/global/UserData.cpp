/*
 * Carries the user's record between the stored JSON object, the shared `g_UserDataTable` and the
 * login message. Loading and storing as texts both walk the list in `forEachField`, and overloads
 * of `take` and `storeAsText` handle the kinds of field. The login conversions work on the table
 * in memory and store nothing.
 */
#include "app/global/UserData.h"

#include "app/global/StoredJson.h"
#include "app/msg/LinkMsgs.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "host/NativeBridge.h"

namespace zq {
namespace {

// The macro makes the field's name its key: `FIELD(sex)` calls `visit("sex", record.sex)`.
// Renaming a field therefore renames its stored key, and a value under the old name then ends up
// in `otherMembers`.
void forEachField(UserData& record, auto visit) {
#define FIELD(name) visit(#name, record.name)
    FIELD(headImgPng);
    FIELD(effectVolume);
    FIELD(musicVolume);
    FIELD(gameBgColorType);
    FIELD(gameVersion);
    FIELD(gameLanguageCfgIndex);
    FIELD(gameEmojClosed);
    FIELD(gpsWarningSwitch);
    FIELD(bigHandCard);
    FIELD(gameEmojCount);
    FIELD(_playerIndex);
    FIELD(userMode);
    FIELD(userModeChanged);
    FIELD(mjCardType);
    FIELD(playerVoiceClose);
    FIELD(createRoomWanfaTishi);
    FIELD(lastRoomId);
    FIELD(realTimeVoiceSwitchOn);
    FIELD(reLoginDate);
    FIELD(unionid);
    FIELD(nickname);
    FIELD(machineCode);
    FIELD(accessToken);
    FIELD(refreshTokenXL);
    FIELD(sex);
    FIELD(openid);
    FIELD(headimgurl);
    FIELD(xlOpenID);
    FIELD(cnOpenID);
    FIELD(mostOneOpenID);
#undef FIELD
}

// On a wrong type the field keeps its present value, and false lets the caller log it.
template <class T>
bool take(const Json& member, T& field) {
    const auto value = jsonAs<T>(member);
    field = value.value_or(field);
    return value.has_value();
}

// Chosen for optional fields as the more specialised template; a failed read leaves the optional
// as it was.
template <class T>
bool take(const Json& member, std::optional<T>& field) {
    const auto value = jsonAs<T>(member);
    if (value)
        field = value;
    return value.has_value();
}

void storeAsText(std::string_view key, const auto& value) {
    store().setString(key, fmt::format("{}", value));
}

// Preferred to the template above for a bool, so false is stored as an empty text and not as
// "false".
void storeAsText(std::string_view key, bool value) {
    store().setString(key, value ? "true" : "");
}

// An empty optional writes nothing, so a text stored earlier under that key remains. The overloads
// it forwards to must stay declared above it to be found.
template <class T>
void storeAsText(std::string_view key, const std::optional<T>& value) {
    if (value)
        storeAsText(key, *value);
}

} // namespace

void ReadLocalConfigData() {
    Json stored = storedObject("UserData");
    UserData& record = *g_UserDataTable;
    forEachField(record, [&](const char* name, auto& field) {
        if (stored.contains(name) && !take(stored[name], field))
            logError("UserData.{} has the wrong type", name);
        // Each known name is removed, even after a failed read, so that the loop below sees only
        // members without a field.
        stored.erase(name);
    });
    for (const auto& member : stored.items())
        record.otherMembers[member.key()] = toText(member.value());

    // That file is overwritten and deleted.
    if (!isContainedPath(record.headImgPng))
        record.headImgPng = UserData().headImgPng;
}

void storeUserDataAsTextKeys() {
    // `otherMembers` is not in the field list and so is not written.
    forEachField(*g_UserDataTable, [](const char* name, const auto& field) { storeAsText(name, field); });
}

LoginMsg G_TransUserDataToLoginData() {
    const UserData& user = *g_UserDataTable;
    // The avatar's address travels in `password`. `G_TransLoginDataToUserData` reads it back from
    // there, so the two functions must keep the same pairing.
    return {.password = user.headimgurl.value_or(""),
            .machineCode = user.machineCode,
            .userName = user.nickname,
            .wxOpenID = user.openid.value_or(""),
            .iTargetPlatfrom = static_cast<int>(targetPlatform()),
            .sex = user.sex,
            .unionid = user.unionid,
            .xlOpenID = user.xlOpenID.value_or(""),
            .cnOpenID = user.cnOpenID.value_or(""),
            .mostOneOpenID = user.mostOneOpenID.value_or("")};
}

void G_TransLoginDataToUserData(const LoginMsg& data) {
    // Reverses the `value_or("")` of the other direction: an absent id goes out as an empty text
    // and comes back as absent.
    const auto given = [](const std::string& text) { return text.empty() ? std::nullopt : std::optional(text); };
    UserData& user = *g_UserDataTable;
    user.nickname = data.userName;
    user.machineCode = data.machineCode;
    user.sex = data.sex;
    user.unionid = data.unionid;
    user.openid = given(data.wxOpenID);
    user.cnOpenID = given(data.cnOpenID);
    user.xlOpenID = given(data.xlOpenID);
    user.mostOneOpenID = given(data.mostOneOpenID);
    user.headimgurl = given(data.password);
}

std::string DataEncode(std::string_view bytes) {
    return base64Encode(bytes);
}

std::optional<std::string> DataDecode(std::string_view text) {
    return base64Decode(text);
}

} // namespace zq
