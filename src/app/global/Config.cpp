#include "app/global/Config.h"

#include "engine/core/Json.h"
#include "engine/io/Http.h"
#include "engine/io/UrlOpener.h"
#include "host/NativeBridge.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>
#include <set>

namespace zq {
namespace {

constexpr const char* kBridgeMethods[] = {"isAppStoreVersion",
                                          "getDeviceInfo",
                                          "pictureSaveLibrary",
                                          "getSHA256",
                                          "getDecrypt",
                                          "FacebookLogin",
                                          "FacebookLogout",
                                          "FacebookShare",
                                          "GoogleLogin",
                                          "GoogleLogout",
                                          "getAdjustAppToken",
                                          "uploadAdjustNormalEvent",
                                          "uploadAdjustPurchaseEvent",
                                          "getAdjustCampaign",
                                          "getAPKPackage",
                                          "shareWhatsText",
                                          "chatInWhatsApp",
                                          "isInstallApp",
                                          "getEquipmentID",
                                          "isDeviceInVPN",
                                          "afTrackEvent",
                                          "afShoppingTrackEvent",
                                          "getAfCampaign"};

/// A value of the settings file, and where it stands for the sake of error messages.
class Setting {
public:
    Setting(const Json& value, std::string place) : value_(value), place_(std::move(place)) {}

    /// Reads a member into `field` when the object has it.
    template <class T>
    void member(const std::string& name, T& field) {
        expect(value_.is_object(), "an object");
        known_.insert(name);
        if (value_.contains(name))
            Setting(value_[name], placeOf(name)).read(field);
    }

    void rejectOtherMembers() const {
        rejectNulInNames();
        for (const auto& entry : value_.items())
            if (!known_.contains(entry.key()))
                throw std::invalid_argument("unknown setting " + placeOf(entry.key()));
    }

private:
    void read(bool& field) { readScalar(field, value_.is_boolean(), "true or false"); }
    void read(int& field) { readScalar(field, value_.is_number_integer(), "a whole number"); }
    void read(std::string& field) {
        readScalar(field, value_.is_string(), "a text");
        expect(field.find('\0') == std::string::npos, "a text without a NUL");
    }

    void read(NameTable& table) {
        expect(value_.is_object(), "an object");
        rejectNulInNames();
        for (const auto& entry : value_.items())
            member(entry.key(), table[entry.key()]);
    }

    template <class T>
    void read(std::vector<T>& list) {
        expect(value_.is_array(), "a list");
        list.assign(value_.size(), {});
        readElements(list);
    }

    template <class T, std::size_t N>
    void read(std::array<T, N>& list) {
        expect(value_.is_array() && value_.size() == N, fmt::format("a list of {}", N));
        readElements(list);
    }

    void read(HotUpdateSource& source) {
        member("url", source.url);
        member("status", source.status);
        rejectOtherMembers();
    }

    void read(ServerAddress& server) {
        member("ip", server.ip);
        member("port", server.port);
        member("status", server.status);
        rejectOtherMembers();
        expect(server.port >= 0 && server.port <= 0xFFFF, "given a port from 0 to 65535");
    }

    void read(AdjustInfo& info) {
        member("AppToken", info.AppToken);
        member("EventConfig", info.EventConfig);
        rejectOtherMembers();
    }

    template <class T>
    void readScalar(T& field, bool rightType, std::string_view kind) {
        const auto value = jsonAs<T>(value_);
        expect(rightType && value, kind);
        field = *value;
    }

    void readElements(auto& list) {
        for (std::size_t index = 0; index < list.size(); ++index)
            Setting(value_[index], fmt::format("{}[{}]", place_, index)).read(list[index]);
    }

    // A name is a key of the bridge's tables, and part of an error message.
    void rejectNulInNames() const {
        for (const auto& entry : value_.items())
            if (entry.key().find('\0') != std::string::npos)
                throw std::invalid_argument(
                    fmt::format("a name in {} has a NUL", place_.empty() ? "the settings" : "setting " + place_));
    }

    void expect(bool holds, std::string_view kind) const {
        if (!holds)
            throw std::invalid_argument(fmt::format("setting {} must be {}", place_, kind));
    }

    [[nodiscard]] std::string placeOf(const std::string& name) const {
        return place_.empty() ? name : place_ + '.' + name;
    }

    const Json& value_;
    std::string place_;
    std::set<std::string> known_;
};

void applyOverrides(Config& config, Setting file) {
#define SETTING(name) file.member(#name, config.name)
    SETTING(G_RES_VERSION);
    SETTING(G_ANDROID_APP_VERSION);
    SETTING(G_IOS_APP_VERSION);
    SETTING(G_APP_STORE_VERSION);
    SETTING(DEBUG);
    SETTING(G_IS_OPEN_UPDATE);
    SETTING(G_GUEST_LOGIN);
    SETTING(G_IS_ONLY_ME);
    SETTING(G_IS_AS);
    SETTING(G_OPEN_DEBUG_TEXT);
    SETTING(G_LANGUAGE_FANYAN_FORBIDDEN);
    SETTING(G_SERVER_SUPPORT_PAY_BACK);
    SETTING(G_OPEN_PAY_BACK);
    SETTING(G_SUPPORT_BLUE_DIAMOND);
    SETTING(G_SUPPORT_WHATS_APP);
    SETTING(G_SUPPORT_FACEBOOK_SHARE);
    SETTING(G_SUPPORT_APPS_FLYER);
    SETTING(G_SUPPORT_VPN_CHECK);
    SETTING(G_SUPPORT_ADJUST_LABEL);
    SETTING(G_NOT_GOOGLE);
    SETTING(G_SERVER_SELECTED);
    SETTING(G_SERVER_LISTS);
    SETTING(G_HEADER_KEY);
    SETTING(G_LINK_VALIDATION_U1);
    SETTING(G_LINK_VALIDATION_U2);
    SETTING(G_VIP_ROOM_PASSWORD);
    SETTING(G_TEST_LOGIN_PASSWORD);
    SETTING(G_HOT_UPDATE_SELECTED);
    SETTING(G_HOT_UPDATE_URL_LIST);
    SETTING(G_PAY_GATEWAY_URL);
    SETTING(G_WEB_HOST);
    SETTING(G_IP_COUNTRY_URL);
    SETTING(G_PAY_APP_ID);
    SETTING(G_PAY_SCHEMES);
    SETTING(G_IP_LOOKUP_URL);
    SETTING(G_IP_LOOKUP_APP);
    SETTING(G_SUPPORT_PHONE);
    SETTING(G_SUPPORT_EMAIL);
    SETTING(G_WHATSAPP_API_HOST);
    SETTING(G_WHATSAPP_PACKAGE);
    SETTING(G_ADJUST_INFO);
    SETTING(G_CLASS_NAME);
    SETTING(CallAndroidFuncTab);
#undef SETTING
    file.rejectOtherMembers();
}

void checkChoice(std::string_view name, int choice) {
    if (choice < 1 || choice > 4)
        throw std::invalid_argument(fmt::format("setting {} must be from 1 to 4", name));
}

/// An empty address contacts nobody; any other must be one that its use will reach.
void checkAddress(std::string_view name, const std::string& url, bool allowPlainHttp = false) {
    if (!url.empty() && !mayFetch(url, allowPlainHttp))
        throw std::invalid_argument(
            fmt::format("setting {} must be {}", name,
                        allowPlainHttp ? "an http or https address" : "an https address, or plain http to loopback"));
}

/// A name or an address, IPv6 included when `colons` allows it.
bool isHostName(std::string_view host, bool colons = false) {
    const auto allowed = [colons](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || (colons && c == ':');
    };
    return std::ranges::all_of(host, allowed);
}

void checkAddresses(const Config& config) {
    checkAddress("G_PAY_GATEWAY_URL", config.G_PAY_GATEWAY_URL);
    checkAddress("G_IP_LOOKUP_URL", config.G_IP_LOOKUP_URL);
    checkAddress("G_IP_COUNTRY_URL", config.G_IP_COUNTRY_URL);
    // The pages open in the browser only over https.
    if (const std::string& host = config.G_WEB_HOST; !host.empty() && !(host.starts_with("https://") && mayFetch(host)))
        throw std::invalid_argument("setting G_WEB_HOST must be an https address");
    // Only the release entry is held to https; the others are developers' and testers' machines.
    const auto& sources = config.G_HOT_UPDATE_URL_LIST;
    for (std::size_t index = 0; index < sources.size(); ++index)
        checkAddress(fmt::format("G_HOT_UPDATE_URL_LIST[{}].url", index), sources[index].url,
                     index + 1 < sources.size());
    for (std::size_t index = 0; index < config.G_PAY_SCHEMES.size(); ++index)
        if (!mayOpenScheme(config.G_PAY_SCHEMES[index]))
            throw std::invalid_argument(
                fmt::format("setting G_PAY_SCHEMES[{}] must be a scheme name that the client may open", index));
    if (!isHostName(config.G_WHATSAPP_API_HOST))
        throw std::invalid_argument("setting G_WHATSAPP_API_HOST must be a host name");
    for (std::size_t list = 0; list < config.G_SERVER_LISTS.size(); ++list)
        for (std::size_t index = 0; index < config.G_SERVER_LISTS[list].size(); ++index)
            if (!isHostName(config.G_SERVER_LISTS[list][index].ip, true))
                throw std::invalid_argument(
                    fmt::format("setting G_SERVER_LISTS[{}][{}].ip must be a host name or address", list, index));
}

} // namespace

Config::Config(std::string_view settingsJson) {
    for (const char* method : kBridgeMethods)
        CallAndroidFuncTab[method] = method;

    // The JSON reader takes a NUL for the end of the text, and would not read what follows it.
    if (const std::size_t nul = settingsJson.find('\0'); nul != std::string_view::npos)
        throw std::invalid_argument(fmt::format("the settings have a NUL byte at offset {}", nul));
    const auto settings = parseJson(settingsJson);
    if (!settings || !settings->is_object())
        throw std::invalid_argument("the settings must be a JSON object");
    applyOverrides(*this, {*settings, ""});
    checkChoice("G_SERVER_SELECTED", G_SERVER_SELECTED);
    checkChoice("G_HOT_UPDATE_SELECTED", G_HOT_UPDATE_SELECTED);
    checkAddresses(*this);

    for (std::string* base : {&G_PAY_GATEWAY_URL, &G_WEB_HOST, &G_IP_COUNTRY_URL})
        if (base->ends_with('/'))
            base->pop_back();
    for (HotUpdateSource& source : G_HOT_UPDATE_URL_LIST)
        if (!source.url.empty() && !source.url.ends_with('/'))
            source.url += '/';

    G_APP_VERSION = isIos() ? G_IOS_APP_VERSION : G_ANDROID_APP_VERSION;
    G_OPEN_PAY_BACK &= G_SERVER_SUPPORT_PAY_BACK;
    G_HOT_UPDATE_URL = G_HOT_UPDATE_URL_LIST.back().url;
    if (isDeveloperDesktop()) {
        G_IS_OPEN_UPDATE = false;
        G_IS_ONLY_ME = true;
    }
}

std::string Config::nativeMethodName(std::string_view name) const {
    const auto entry = CallAndroidFuncTab.find(name);
    return entry == CallAndroidFuncTab.end() || entry->second.empty() ? std::string(name) : entry->second;
}

std::string Config::versionLabel() const {
    return fmt::format("{}.{:02}", G_APP_VERSION, G_RES_VERSION);
}

} // namespace zq
