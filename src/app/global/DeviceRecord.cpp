#include "app/global/DeviceRecord.h"

#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/global/UserData.h"
#include "app/global/format/Strings.h"
#include "app/msg/LinkMsgs.h"
#include "app/network/Link.h"
#include "app/platform/Platform.h"
#include "engine/scene/Director.h"
#include "host/NativeBridge.h"

#include <algorithm>
#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kAsChannel = 100;
constexpr int kBareLoginChannel = 2;

} // namespace

UpLoadBaseDatas getUpLoadBaseData() {
    const Platform::DeviceInfo device = Platform::getDeviceInfo();
    const auto attribution = Platform::getAfCampaign();
    const Size screen = director().frameSize();

    std::string brand = device.brand;
    if (isIos())
        std::erase_if(brand, [](char byte) { return !isUpper(byte) && !isLower(byte); });

    return {.device_id = Platform::getAPKPackage().value_or(""),
            .device_type = device.brand,
            .brand = brand,
            .android_id = device.android_id,
            .ios_idfa = attribution ? attribution->campaign : "",
            .ios_idfv = device.ios_idfv,
            .mac = device.mac,
            .imei = device.imei,
            .channel = g_config->G_IS_AS ? kAsChannel : 0,
            .ip = g_gameGlobal->getMyIp(),
            .ppi = fmt::format("{:.0f}X{:.0f}", screen.width, screen.height),
            .os_version = device.os_version,
            .game_version = fmt::format("{}.{}", g_config->G_APP_VERSION, g_config->G_RES_VERSION)};
}

void addDeviceRecordToFirstLogin(LoginMsg& request) {
    if (!g_gameGlobal->getIsFirstLogin())
        return;
    request.deviceInfo = getUpLoadBaseData();
    request.unused2 = kDeviceInfoFollows;
    request.unused3 = g_config->G_IS_AS ? kAsChannel : kBareLoginChannel;
}

void sendBareLogin(const LoginMsg& request) {
    sendMsg(request);
}

bool isAutoLogin() {
    const UserData& user = *g_UserDataTable;
    return std::ranges::any_of(std::array{user.openid, user.xlOpenID, user.cnOpenID, user.mostOneOpenID},
                               [](const auto& id) { return id && !id->empty(); });
}

bool getisdevicesInVPN() {
    return g_config->G_SUPPORT_VPN_CHECK && Platform::isdevicesInVPN();
}

std::string getAndroidFuncNameMapping(std::string_view key) {
    return g_config->nativeMethodName(key);
}

} // namespace zq
