#pragma once

#include <functional>
#include <optional>
#include <string>

/// The one way to the phone's native layer. Unless it says otherwise, an operation works on Android only; elsewhere,
/// and when the call fails, it does nothing, answers nothing and never calls back.
namespace zq::Platform {

/// The phone calls it once, between frames, perhaps after the screen that asked has gone.
using Callback = std::function<void(const std::string& answer)>;

struct DeviceInfo {
    std::string device_id, device_type;
    std::string brand, os_version;
    std::string mac, imei, android_id, ios_idfv;
    int channel = 0;
};

/// On every platform; a desktop answers "win".
[[nodiscard]] DeviceInfo getDeviceInfo();
/// Empty off Android.
[[nodiscard]] std::optional<std::string> getAPKPackage();
/// iOS only.
[[nodiscard]] bool isAppStoreVersion();
/// Stores the id under "EquipmentID".
bool getEquipmentID();
[[nodiscard]] bool isdevicesInVPN();

struct CopyOptions {
    /// On iOS, goes on to open the messenger.
    bool toWx = false;
    /// Told of a phone's success.
    std::function<void(bool)> callback;
};

/// On every platform.
void copyMsgToClipBoard(const std::string& text, const CopyOptions& options = {});
/// The text that was copied last.
[[nodiscard]] std::string getMySetClipboardMSg();

/// On Android and iOS: puts a picture into the album, and answers "success" or "fail".
void pictureSaveLibrary(Callback callback, const std::string& fileName);
/// Lets the user pick a photo, which is at `path` when the callback runs.
void getPhotoFromAlbum(const std::string& path, Callback callback);

// Screens use these through SocialApi.h.
void FacebookLogin(Callback callback);
void FacebookLogout();
void FacebookShare(const std::string& address, Callback callback);
void GoogleLogin(Callback callback);
void GoogleLogout();

void shareWhatsText(const std::string& text);
/// The number starts with its country code.
void chatInWhatsApp(const std::string& number);
/// Asks the user to install the messenger when the app is missing.
bool isInstallApp(const std::string& packageName);

struct AfCampaign {
    std::string campaign;
    /// The whole record, as JSON text.
    std::string json;
};

// Screens report through StatisticsApi.h.
/// Enables the build's Adjust events when the phone's app token is the build's.
void getAdjustAppToken();
void uploadAdjustNormalEvent(std::string_view eventId);
void uploadAdjustPurchaseEvent(std::string_view eventId, const std::string& amount);
/// Stores a campaign under "AppCampaign". Empty off Android.
[[nodiscard]] std::optional<std::string> getAdjustCampaign();
void afTrackEvent(const std::string& eventName);
void afShoppingTrackEvent(const std::string& amount);
[[nodiscard]] std::optional<AfCampaign> getAfCampaign();

void openUrl(const std::string& address);
[[nodiscard]] std::optional<std::string> getSHA256(const std::string& text);
[[nodiscard]] std::optional<std::string> getDecrypt(const std::string& first, const std::string& second);

inline constexpr auto kCampaignKey = "AppCampaign";

} // namespace zq::Platform
