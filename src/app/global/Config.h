#pragma once

#include "engine/core/Service.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

using NameTable = std::map<std::string, std::string, std::less<>>;

struct HotUpdateSource {
    /// Ends in "/".
    std::string url;
    /// Whether the test-login panel offers it.
    bool status = true;
};

struct ServerAddress {
    std::string ip;
    int port = 0;
    /// Whether the test-login panel offers it.
    bool status = true;
};

struct AdjustInfo {
    std::string AppToken = "q7mzt3kc2wpe";
    /// From event id to the service's token for it.
    NameTable EventConfig = {{"EVENT_REGISTER", "k2p9qa"},
                             {"EVENT_FIRST_PURCHASE", "w5n3rx"},
                             {"EVENT_OPEN_SHOP", "j8c4vm"},
                             {"EVENT_PURCHASE_AMOUNT", "t6b1zs"},
                             {"EVENT_ENTER_CASH_TEEN_PATTI", "m3q7gd"}};
};

/// The build's settings, which docs/settings.md describes. No outside address has a default: whoever needs one that
/// is empty contacts nobody. A new setting also needs its line in Config.cpp.
struct Config {
    /// The defaults, overridden by the members of a JSON object and then fitted to the platform.
    /// Throws `std::invalid_argument` for an unknown name or a wrong value.
    explicit Config(std::string_view settingsJson = "{}");

    int G_RES_VERSION = 58;
    int G_ANDROID_APP_VERSION = 1;
    int G_IOS_APP_VERSION = 1;
    /// One of the two above, by platform.
    int G_APP_VERSION = 1;
    std::string G_APP_STORE_VERSION;

    int DEBUG = 2;
    bool G_IS_OPEN_UPDATE = false;
    bool G_GUEST_LOGIN = false;
    bool G_IS_ONLY_ME = true;
    bool G_IS_AS = false;
    bool G_OPEN_DEBUG_TEXT = false;
    bool G_LANGUAGE_FANYAN_FORBIDDEN = true;
    bool G_SERVER_SUPPORT_PAY_BACK = true;
    bool G_OPEN_PAY_BACK = true;
    bool G_SUPPORT_BLUE_DIAMOND = false;
    bool G_SUPPORT_WHATS_APP = true;
    bool G_SUPPORT_FACEBOOK_SHARE = true;
    bool G_SUPPORT_APPS_FLYER = true;
    bool G_SUPPORT_VPN_CHECK = true;
    bool G_SUPPORT_ADJUST_LABEL = true;
    bool G_NOT_GOOGLE = false;

    /// Counted from 1: local, development, test, release.
    int G_SERVER_SELECTED = 4;
    std::array<std::vector<ServerAddress>, 4> G_SERVER_LISTS = {
        {{{"127.0.0.1", 16799}}, {{"", 7999}}, {{"", 16799}}, {{"", 0}}}};
    /// Agreed with the game server.
    std::string G_HEADER_KEY = std::string(32, '0');
    std::string G_LINK_VALIDATION_U1 = std::string(32, '0');
    std::string G_LINK_VALIDATION_U2 = "zqrx";
    std::string G_VIP_ROOM_PASSWORD = "000000";
    /// What the test-login panel sends as the password, which the server takes for the address of a picture.
    std::string G_TEST_LOGIN_PASSWORD;

    /// Counted from 1: two developers' machines, test, release.
    int G_HOT_UPDATE_SELECTED = 4;
    std::array<HotUpdateSource, 4> G_HOT_UPDATE_URL_LIST = {{{}, {.status = false}, {}, {}}};
    /// The address in use; at first the release entry's.
    std::string G_HOT_UPDATE_URL;
    /// The download folder, which the boot fills in.
    std::string G_pathToSave;

    /// Base addresses, with their scheme and without a final "/".
    std::string G_PAY_GATEWAY_URL;
    std::string G_WEB_HOST;
    std::string G_IP_COUNTRY_URL;
    std::string G_PAY_APP_ID;
    /// Besides https, the schemes that a payment address may have, such as "upi".
    std::vector<std::string> G_PAY_SCHEMES;
    /// A whole address, and the value of its query key "app".
    std::string G_IP_LOOKUP_URL;
    std::string G_IP_LOOKUP_APP;

    std::string G_SUPPORT_PHONE;
    std::string G_SUPPORT_EMAIL;
    /// A bare host name.
    std::string G_WHATSAPP_API_HOST;
    /// Replaces the usual package name when it is set.
    std::string G_WHATSAPP_PACKAGE;

    AdjustInfo G_ADJUST_INFO;
    std::string G_CLASS_NAME = "com/zelqorix/AppActivity";
    /// From a bridge method to the name that the phone exports.
    NameTable CallAndroidFuncTab;

    /// The entry of `CallAndroidFuncTab`; the name itself when that is missing or empty.
    [[nodiscard]] std::string nativeMethodName(std::string_view name) const;
    /// Such as "1.05": the resource version has two digits at least.
    [[nodiscard]] std::string versionLabel() const;
};

inline constinit Service<Config> g_config;

} // namespace zq
