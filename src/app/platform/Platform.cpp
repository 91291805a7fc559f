/*
 * Offers the native functions of Android and iOS as plain calls, with a fallback or no effect
 * elsewhere. The calls run through callAndroid, callFixed or callIos, which give an empty answer
 * off their own platform, so a function may try both without asking where it runs. callAndroid and
 * callIos look the method name up in the configuration, while callFixed takes it as it is. The
 * helper as unwraps typed answers, and a missing or wrongly typed one becomes an empty optional.
 * The last copied text and the event tokens are kept between calls in one service.
 */
#include "app/platform/Platform.h"

#include "app/global/Config.h"
#include "app/global/GameConstant.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/UrlOpener.h"
#include "host/NativeBridge.h"

namespace zq::Platform {
namespace {

using Answer = std::optional<NativeValue>;

struct Memory {
    // The text last given to copyMsgToClipBoard, kept even if the system did not take it.
    std::string clipboard;
    /// Empty until the phone's app token has matched.
    NameTable EventConfig;
};

constinit Service<Memory> g_memory;

Memory& memory() {
    return services().require(g_memory);
}

/// The type's notation in a JNI signature. A callback travels as a whole-number handle.
template <class T>
constexpr std::string_view kJavaType = "Ljava/lang/String;";
// Types without an entry here fall back to the string notation above. A new kind of argument or
// result, such as a plain int, needs its own entry, or the signature would announce a string.
template <>
constexpr std::string_view kJavaType<void> = "V";
template <>
constexpr std::string_view kJavaType<bool> = "Z";
template <>
constexpr std::string_view kJavaType<Callback> = "I";

template <class T>
std::optional<T> as(const Answer& answer) {
    // Nothing is converted: a number read as bool gives an empty result, just like a call that
    // failed.
    const T* value = answer ? std::get_if<T>(&*answer) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

/// Calls the activity's method of exactly this name, with the signature that the types spell.
/// Answers the result, or for a method without one whether the call succeeded.
template <class Result = void, class... Arguments>
auto callFixed(std::string_view method, const Arguments&... arguments) {
    // Built from the argument types in order. A string and a callback with no result give
    // "(Ljava/lang/String;I)V". JNI finds a method by name and signature together, so a changed
    // argument here needs the same change in the Java method.
    std::string signature = "(";
    ((signature += kJavaType<Arguments>), ...);
    (signature += ')') += kJavaType<Result>;
    const Answer answer = isAndroid()
                              ? nativeBridge().callAndroid(g_config->G_CLASS_NAME, method, signature, {arguments...})
                              : std::nullopt;
    if constexpr (std::is_void_v<Result>)
        return answer.has_value();
    else
        return as<Result>(answer);
}

template <class Result = void, class... Arguments>
auto callAndroid(std::string_view method, const Arguments&... arguments) {
    return callFixed<Result>(g_config->nativeMethodName(method), arguments...);
}

Answer callIos(std::string_view method, const std::map<std::string, NativeValue>& arguments = {}) {
    return isIos() ? nativeBridge().callIos("AppController", g_config->nativeMethodName(method), arguments)
                   : std::nullopt;
}

bool hasGoogle() {
    return !g_config->G_NOT_GOOGLE;
}

std::string messengerPackage() {
    const std::string& chosen = g_config->G_WHATSAPP_PACKAGE;
    return chosen.empty() ? std::string(g_gameConstant::WHATSAPP_PACKAGENAME) : chosen;
}

std::optional<std::string> adjustToken(std::string_view eventId) {
    // There is no token if the build goes without Google, if the event is unknown or if its entry
    // is empty. Until getAdjustAppToken has filled the table, each event is unknown and the
    // uploads do nothing.
    const auto entry = memory().EventConfig.find(eventId);
    if (!hasGoogle() || entry == memory().EventConfig.end() || entry->second.empty())
        return std::nullopt;
    return entry->second;
}

} // namespace

DeviceInfo getDeviceInfo() {
    // Other platforms get a fixed text in these six fields, and the remaining ones keep their
    // defaults.
    if (!isAndroid() && !isIos())
        return {
            .device_id = "win", .device_type = "win", .brand = "win", .os_version = "win", .mac = "win", .imei = "win"};
    const auto answer = isIos() ? as<std::string>(callIos("getDeviceInfo")) : callAndroid<std::string>("getDeviceInfo");
    // A missing or unreadable answer becomes an empty Json, so the texts come out empty and the
    // channel as 0 instead of the call failing.
    const Json record = parseJson(answer.value_or("")).value_or(Json());
    const auto text = [&](const char* key) { return jsonField<std::string>(record, key).value_or(""); };
    return {.device_id = text("device_id"),
            .device_type = text("device_type"),
            .brand = text("brand"),
            .os_version = text("os_version"),
            .mac = text("mac"),
            .imei = text("imei"),
            .android_id = text("android_id"),
            .ios_idfv = text("ios_idfv"),
            .channel = jsonField<int>(record, "channel").value_or(0)};
}

std::optional<std::string> getAPKPackage() {
    // Off Android the result is an empty text; on Android a failed call gives no value. The login
    // request treats both as empty.
    return isAndroid() ? callAndroid<std::string>("getAPKPackage") : "";
}

bool isAppStoreVersion() {
    // An empty optional is not equal to 1, so other platforms and failed calls give false.
    return as<double>(callIos("isAppStoreVersion")) == 1;
}

bool getEquipmentID() {
    const auto id = callAndroid<std::string>("getEquipmentID");
    // Stored only when the call gave an id, so a failure leaves the earlier one in place.
    if (id)
        store().setString("EquipmentID", *id);
    return id.has_value();
}

bool isdevicesInVPN() {
    return callAndroid<bool>("isDeviceInVPN").value_or(false);
}

void copyMsgToClipBoard(const std::string& text, const CopyOptions& options) {
    memory().clipboard = text;
    if (!isAndroid() && !isIos()) {
        printLine(text);
        setClipboardText(text);
        return;
    }
    // At most one of the two calls reaches a native method, since the other gives an empty answer
    // on this platform. For iOS any answer counts as copied, whatever its value.
    const bool copied = callAndroid("copyMsgToClipBoard", text) || callIos("copyMsgToClipBoard", {{"msg", text}});
    if (isIos() && options.toWx && !text.empty())
        urlOpener().open("weixin://", {"weixin"});
    // Called only after a successful copy on a phone. The branch for other platforms has returned
    // by now, so a caller must not wait for it there.
    if (copied && options.callback)
        options.callback(true);
}

std::string getMySetClipboardMSg() {
    return memory().clipboard;
}

void pictureSaveLibrary(Callback callback, const std::string& fileName) {
    // Android takes its arguments by position, so their order matters; iOS takes them by key. The
    // call for the other platform does nothing.
    callAndroid("pictureSaveLibrary", callback, fileName);
    callIos("pictureSaveLibrary", {{"filename", fileName}, {"callback", callback}});
}

void getPhotoFromAlbum(const std::string& path, Callback callback) {
    callFixed("getPhotoFromAlbum", path, callback);
}

void FacebookLogin(Callback callback) {
    callAndroid("FacebookLogin", callback);
}

void FacebookLogout() {
    callAndroid("FacebookLogout");
}

void FacebookShare(const std::string& address, Callback callback) {
    callAndroid("FacebookShare", address, callback);
}

void GoogleLogin(Callback callback) {
    if (hasGoogle())
        callAndroid("GoogleLogin", callback);
}

void GoogleLogout() {
    if (hasGoogle())
        callAndroid("GoogleLogout");
}

void shareWhatsText(const std::string& text) {
    callAndroid("shareWhatsText", messengerPackage(), text);
}

void chatInWhatsApp(const std::string& number) {
    // Without a configured host there is no address to open, so nothing happens. The number is
    // encoded because it becomes part of the query.
    if (const std::string& host = g_config->G_WHATSAPP_API_HOST; !host.empty())
        callAndroid("chatInWhatsApp", messengerPackage(),
                    fmt::format("https://{}/send?phone={}", host, urlEncode(number)));
}

bool isInstallApp(const std::string& packageName) {
    const auto installed = callAndroid<bool>("isInstallApp", packageName);
    // Three answers are possible. Only a definite no brings up the toast; an empty answer, as on
    // other platforms, gives false without a message.
    if (installed == false)
        ShowToastMsg(Language::TIPS_DOWNLOAD_WHATSAPP);
    return installed == true;
}

void getAdjustAppToken() {
    const AdjustInfo& build = g_config->G_ADJUST_INFO;
    // The event table is taken over only if the phone reports the same app token as this build.
    // The extra test for an empty token is needed because two empty texts would match as well.
    if (hasGoogle() && callAndroid<std::string>("getAdjustAppToken") == build.AppToken && !build.AppToken.empty())
        memory().EventConfig = build.EventConfig;
}

void uploadAdjustNormalEvent(std::string_view eventId) {
    if (const auto token = adjustToken(eventId))
        callAndroid("uploadAdjustNormalEvent", *token);
}

void uploadAdjustPurchaseEvent(std::string_view eventId, const std::string& amount) {
    if (const auto token = adjustToken(eventId))
        callAndroid("uploadAdjustPurchaseEvent", *token, amount);
}

std::optional<std::string> getAdjustCampaign() {
    if (!hasGoogle())
        return std::nullopt;
    const auto campaign = isAndroid() ? callFixed<std::string>("getAdjustCampaign") : "";
    // A blank answer is returned but not stored, so it does not overwrite a campaign saved
    // earlier.
    if (campaign && !campaign->empty())
        store().setString(kCampaignKey, *campaign);
    return campaign;
}

void afTrackEvent(const std::string& eventName) {
    callAndroid("afTrackEvent", eventName);
}

void afShoppingTrackEvent(const std::string& amount) {
    callAndroid("afShoppingTrackEvent", amount);
}

std::optional<AfCampaign> getAfCampaign() {
    const auto record = parseJson(callAndroid<std::string>("getAfCampaign").value_or(""));
    // Text that parses as something other than an object, such as a bare number, counts as no
    // answer.
    if (!record || !record->is_object())
        return std::nullopt;
    // The campaign may be empty while the second field still carries the whole record as text. The
    // login's device introduction sends that second field.
    return AfCampaign{jsonField<std::string>(*record, "campaign").value_or(""), toText(*record)};
}

void openUrl(const std::string& address) {
    callFixed("openUrl", address);
}

std::optional<std::string> getSHA256(const std::string& text) {
    // Gives no value off Android or when the call fails, and the caller cannot tell the two apart.
    // The same holds for getDecrypt.
    return callAndroid<std::string>("getSHA256", text);
}

std::optional<std::string> getDecrypt(const std::string& first, const std::string& second) {
    return callAndroid<std::string>("getDecrypt", first, second);
}

} // namespace zq::Platform
