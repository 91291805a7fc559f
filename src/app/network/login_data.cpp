/*
 * Completes and sends login requests, and keeps one of them as a service that can be read,
 * replaced or taken out. login stores the record before send adds the fields of the single
 * request, so the stored copy stays free of them and a repeat fills them in afresh.
 * loginByPhoneNum clears the store first and sends without keeping anything.
 */
#include "app/network/login_data.h"

#include "app/global/Config.h"
#include "app/global/DeviceRecord.h"
#include "app/global/GameGlobal.h"
#include "app/global/UserData.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/network/Link.h"
#include "app/platform/Platform.h"
#include "app/platform/StatisticsApi.h"
#include "app/popMsg/LoadingView.h"
#include "engine/io/KeyValueStore.h"
#include "host/NativeBridge.h"

namespace zq::login_data {
namespace {

constexpr auto kLoginKindKey = "VOQRUVDLoginType";
constexpr int kPhoneLoginKind = 3;
constexpr int kAndroidChannel = 0;
constexpr int kOtherChannel = 3;
constexpr double kOverlaySeconds = 8;

constinit Service<LoginMsg> loginData;

void complete(LoginMsg& record) {
    record.iTargetPlatfrom = static_cast<int>(targetPlatform());
    record.unused1 = store().getInt(kLoginKindKey);
}

void introduceDevice(LoginMsg& request) {
    request.deviceInfo = getUpLoadBaseData();
    request.unused2 = kDeviceInfoFollows;
    request.unused3 = isAndroid() ? kAndroidChannel : kOtherChannel;

    const auto attribution = Platform::getAfCampaign();
    // Without attribution the line is still sent, with this fallback text behind the prefix. It
    // goes out before the login request.
    const std::string text = attribution ? attribution->json : "接口获取失败";
    sendMsg(CustomerSendMas{.content = kAttributionPrefix + text});
}

void send(LoginMsg request) {
    if (g_gameGlobal->getIsFirstLogin())
        introduceDevice(request);
    request.unused5 = g_config->G_IS_ONLY_ME ? 1 : 0;
    // App version 3 with resource version 27 gives 327. The resource version has two digits, so it
    // must stay below 100 to keep the two parts apart.
    request.clientVersion = g_config->G_APP_VERSION * 100 + g_config->G_RES_VERSION;
    request.userPackge = Platform::getAPKPackage().value_or("");
    request.userChannel = StatisticsApi::getCampaign();

    LoadingView::open(kOverlaySeconds);
    sendMsg(std::move(request));
    StatisticsApi::uploadNormalEvent(StatisticsApi::EVENT_REGISTER);
}

} // namespace

void login(LoginMsg record) {
    complete(record);
    setLoginData(record);
    send(std::move(record));
}

void loginByPhoneNum(LoginMsg record) {
    // From here getLoginData gives null, at which the keeper's logInAgain stops.
    clearLoginData();
    // Must be written before complete, which reads it back into unused1.
    store().setInt(kLoginKindKey, kPhoneLoginKind);
    complete(record);
    send(std::move(record));
}

LoginMsg* getLoginData() {
    // Tests the service instead of requiring it, because require would create an empty record. The
    // pointer holds until clearLoginData removes the record.
    return loginData ? &*loginData : nullptr;
}

void setLoginData(const LoginMsg& record) {
    services().require(loginData) = record;
}

std::optional<LoginMsg> clearLoginData() {
    if (!loginData)
        return std::nullopt;
    // Moved out first, because remove destroys the stored record.
    LoginMsg record = std::move(*loginData);
    services().remove(loginData);
    return record;
}

bool hasLoginOpenId() {
    const LoginMsg* record = getLoginData();
    // One filled field out of the five is enough.
    return record && !(record->mostOneOpenID.empty() && record->cnOpenID.empty() && record->xlOpenID.empty() &&
                       record->wxOpenID.empty() && record->account.empty());
}

void saveToLocalConfig() {
    if (!loginData || isDeveloperDesktop())
        return;
    // The field is saved as the avatar's address, which it is only after a social sign-in.
    LoginMsg record = *loginData;
    // Clears the field in the copy only; the kept record still has it for the next login.
    if (!record.password.starts_with("https://") && !record.password.starts_with("http://"))
        record.password.clear();
    G_TransLoginDataToUserData(record);
    WriteLocalConfigData();
}

} // namespace zq::login_data
