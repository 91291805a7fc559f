#include "app/update/UpdateQuickCheckTool.h"

#include "app/global/Config.h"
#include "app/global/format/Strings.h"
#include "app/global/session/ConfigParams.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scheduler.h"
#include "host/NativeBridge.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {
namespace {

using enum UpdateQuickCheckTool::Verdict;

constexpr double kTimeLimit = 3;

std::string textOf(const Json& record, const char* key) {
    return jsonField<std::string>(record, key).value_or("");
}

/// Whether a member such as "1.57|1.58" names the value. The empty value is on no list.
bool lists(const Json& record, const char* key, const std::string& value) {
    return !value.empty() && std::ranges::count(split(textOf(record, key), '|'), value) > 0;
}

/// A deployer must be able to see why an update never comes.
void logUnreadable(std::string_view why) {
    logError("the version record is not read: {}", why);
}

/// A JSON whole number that fits: a fraction is no version, and must not be cut to one.
std::optional<int> versionNumber(const Json& record, const char* key) {
    const Json& value = jsonMember(record, key);
    const auto number = value.is_number_integer() ? jsonAs<int>(value) : std::nullopt;
    if (!number)
        logUnreadable(fmt::format("{}.{} must be a whole number", platformName(), key));
    return number;
}

/// Testers are offered the test versions. Nothing when a number is missing or wrong.
std::optional<VersionEntry> transformatVersionInfo(const Json& record) {
    const bool tester = lists(record, "testId", store().getString("_playerIndex"));
    const auto app = versionNumber(record, tester ? "testAppVersion" : "appVersion");
    const auto resources = versionNumber(record, tester ? "testResVersion" : "resVersion");
    if (!app || !resources)
        return std::nullopt;
    return VersionEntry{*app, *resources, textOf(record, "appUrl"), textOf(record, "appDesc")};
}

bool checkIngoreVersions(const Json& record) {
    return lists(record, "prohibitVersions", fmt::format("{}.{}", g_config->G_APP_VERSION, g_config->G_RES_VERSION)) ||
           lists(record, "appStoreVersion", g_config->G_APP_STORE_VERSION);
}

UpdateQuickCheckTool::Verdict checkVersionMate(const VersionEntry& entry) {
    if (entry.appVersion > g_config->G_APP_VERSION)
        return NEED_RE_DOWNLOAD;
    const bool newer = entry.appVersion == g_config->G_APP_VERSION && entry.resVersion > g_config->G_RES_VERSION;
    return newer ? NEED_HOT_UPDATE : LASTED_VERSION;
}

} // namespace

UpdateQuickCheckTool::Outcome UpdateQuickCheckTool::takeAnswer(std::string_view answer) {
    if (answer.empty())
        return {ERROR_CHECK_FALSE};
    const auto platforms = parseJson(answer);
    if (!platforms || !platforms->is_object()) {
        logUnreadable("it is not a JSON object");
        return {ERROR_VERSION_INFO_PARSE};
    }
    const Json& record = jsonMember(*platforms, std::string(platformName()).c_str());
    if (!record.is_object()) {
        logUnreadable(fmt::format("it has no object {}", platformName()));
        return {ERROR_VERSION_INFO_PARSE};
    }
    const auto entry = transformatVersionInfo(record);
    if (!entry)
        return {ERROR_VERSION_INFO_PARSE};
    for (const char* contact : {"whatsApp", "email"})
        store().setString(contact, textOf(record, contact));
    if (checkIngoreVersions(record))
        return {LASTED_VERSION};
    return {checkVersionMate(*entry), entry};
}

void UpdateQuickCheckTool::checkNeedUpdate(Callback callback) {
    ConfigParams::prepareHotUpdateURL();
    // An earlier request still ends, by its own time limit.
    for (Check& earlier : checks_)
        earlier.timer.cancel();

    const auto check = checks_.emplace(checks_.end());
    const auto conclude = [this, check, callback = std::move(callback)](const Outcome& outcome) {
        checks_.erase(check);
        callback(outcome.verdict, outcome.entry);
    };
    check->timer = scheduler().after(kTimeLimit, [conclude] { conclude({ERROR_OVER_TIME}); });
    check->request =
        http().send({.url = fmt::format("{}version.json?time={}", g_config->G_HOT_UPDATE_URL, wallClock().seconds()),
                     .timeout = kTimeLimit,
                     .allowPlainHttp = hotUpdateAllowsPlainHttp()},
                    [conclude](const HttpResponse& response) { conclude(takeAnswer(response.body)); });
}

bool hotUpdateAllowsPlainHttp() {
    return g_config->G_HOT_UPDATE_URL != g_config->G_HOT_UPDATE_URL_LIST.back().url;
}

} // namespace zq
