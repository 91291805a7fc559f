#include "app/global/session/ConfigParams.h"

#include "app/global/Config.h"
#include "app/global/StoredJson.h"
#include "app/global/format/Strings.h"
#include "app/global/format/TimeText.h"
#include "app/language/Language.h"
#include "app/msg/Records.h"
#include "app/platform/Platform.h"
#include "app/platform/StatisticsApi.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

#include <algorithm>

namespace zq {
namespace {

namespace ids = g_msgDefinitions;

constexpr bool within(int id, int first, int last) {
    return id >= first && id <= last;
}

constexpr bool isActivityImage(int id) {
    return within(id, 62001, 62009) || within(id, 62100, 62120);
}

/// The range has holes: ids that mean something else, though nothing to this client.
constexpr bool isPrivateTableCost(int id) {
    constexpr std::array kOthers{ids::WEIXIN_SHARE_URL, 10004, 10006, 50005, 60099, 61001, 61002};
    return within(id, 7001, 70100) && !within(id, 10011, 10019) && std::ranges::count(kOthers, id) == 0;
}

std::optional<ActivityImage> activityImageOf(const SystemConfigPara& record) {
    const auto pieces = split(record.valueStr, ',');
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty())
        return std::nullopt;
    return ActivityImage{.image = pieces[1],
                         .name = pieces[0],
                         .startTime = record.pro_2,
                         .endTime = record.pro_3,
                         .sortValue = record.pro_1,
                         .noticeType = record.pro_4,
                         .noticeNew = record.pro_5,
                         .activityId = record.paraID,
                         .valueInt = record.valueInt};
}

VipCostInfo pack(std::vector<VipCostEntry> entries) {
    constexpr std::size_t kBytes = sizeof(std::uint32_t);

    std::ranges::stable_sort(entries, {}, &VipCostEntry::jushuSet);
    entries.resize(std::min(entries.size(), kBytes));
    VipCostInfo info;
    for (int shift = 0; const VipCostEntry& entry : entries) {
        info.jushuSet |= static_cast<std::uint32_t>(entry.jushuSet) << shift;
        info.diamondCost |= static_cast<std::uint32_t>(entry.diamondCost) << shift;
        info.diamondCostAA |= static_cast<std::uint32_t>(entry.diamondCostAA) << shift;
        info.limitScore.push_back(entry.limitScore);
        info.newFlag = entry.newFlag;
        shift += 8;
    }
    return info;
}

/// The server writes its limits as numbers or as texts.
std::optional<std::int64_t> rupeesOf(const Json& rules, const char* key) {
    if (const auto number = parseNumber(jsonField<std::string>(rules, key).value_or("")))
        return jsonAs<std::int32_t>(*number);
    return checkedField<std::int32_t>(rules, key);
}

} // namespace

ConfigParams::ConfigParams() = default;

ConfigParams::~ConfigParams() = default;

void ConfigParams::setSystemConfigParaTable(std::vector<SystemConfigPara> list) {
    list_ = std::move(list);
    activities_.clear();
    std::map<int, std::vector<VipCostEntry>> costs;
    for (const SystemConfigPara& record : list_) {
        const int id = record.paraID;
        if (id == para::kMarquee) {
            marquee_ = record.valueStr;
        } else if (id == ids::INSTALL_SHARE_URL) {
            installShareUrl_ = record.valueStr;
            statistics_ = record.pro_1;
        } else if (isActivityImage(id)) {
            if (const auto image = activityImageOf(record))
                activities_.push_back(*image);
        } else if (isPrivateTableCost(id)) {
            if (record.pro_2 > 0 && record.valueInt > 0)
                costs[record.pro_2].push_back(
                    {record.valueInt, record.pro_1, record.pro_3, record.pro_5, record.pro_4});
        } else if (id == para::kVerifiReward) {
            setVerifiRewardInfo(record);
        } else if (id == para::kRechargeSize) {
            rechargeSize_ = RechargeSize{record.pro_1, record.pro_2};
        }
    }
    setvipCostInfoTable(costs);
}

void ConfigParams::updateSystemPara(const SystemConfigPara& record) {
    auto list = list_;
    if (const auto known = std::ranges::find(list, record.paraID, &SystemConfigPara::paraID); known != list.end())
        *known = record;
    else
        list.push_back(record);
    setSystemConfigParaTable(std::move(list));
}

const SystemConfigPara* ConfigParams::getSystemParaInfo(int paraID) const {
    const auto record = std::ranges::find(list_, paraID, &SystemConfigPara::paraID);
    return record == list_.end() ? nullptr : &*record;
}

std::optional<WithdrawConfig> ConfigParams::getWithdrawConfig() const {
    const SystemConfigPara* record = getSystemParaInfo(para::kWithdrawRules);
    if (!record)
        return std::nullopt;
    const auto rules = parseJson(record->valueStr);
    if (!rules || !rules->is_object()) {
        logError("parameter {} is not a JSON object", record->paraID);
        return std::nullopt;
    }
    return WithdrawConfig{.minMoney = rupeesOf(*rules, "minMoney"),
                          .maxMoney = rupeesOf(*rules, "maxMoney"),
                          .discountStartTime = checkedField<std::string>(*rules, "discountStartTime").value_or(""),
                          .discountEndTime = checkedField<std::string>(*rules, "discountEndTime").value_or("")};
}

bool ConfigParams::inWithdrawActivity() const {
    const auto rules = getWithdrawConfig();
    const std::int64_t now = wallClock().seconds();
    return rules && getTimeStampByString(rules->discountStartTime) < now &&
           now < getTimeStampByString(rules->discountEndTime);
}

ServiceContact ConfigParams::getServiceContact() const {
    if (const SystemConfigPara* record = getSystemParaInfo(para::kServiceContact)) {
        const auto pieces = split(record->valueStr, '|');
        store().setString(ServiceContact::kWhatsAppKey, pieces[0]);
        store().setString(ServiceContact::kEmailKey, pieces.size() > 1 ? pieces[1] : g_config->G_SUPPORT_EMAIL);
    }
    return {store().getString(ServiceContact::kWhatsAppKey, g_config->G_SUPPORT_PHONE),
            store().getString(ServiceContact::kEmailKey, g_config->G_SUPPORT_EMAIL)};
}

bool ConfigParams::getGameHasOpenWithGameTypeID(std::optional<int> gameRule) const {
    bool open = gameRule.has_value();
    if (const SystemConfigPara* record = getSystemParaInfo(para::kOpenGames)) {
        for (const std::string& piece : split(record->valueStr, ',')) {
            const auto listed = parseNumber(piece);
            if (!listed)
                break;
            open = gameRule == *listed;
            if (open)
                break;
        }
    }
    return open;
}

std::string ConfigParams::getShareParam(int paraID) const {
    if (const SystemConfigPara* record = getSystemParaInfo(paraID))
        return record->valueStr;
    switch (paraID) {
    case ids::WEIXIN_SHARE_CONTENT: return std::string(Language::wx_one_friend);
    case ids::WEIXIN_SHARE_FRIEND_CONTENT: return std::string(Language::wx_cirle_of_friend);
    default: return {}; // No share address is built in.
    }
}

std::string ConfigParams::getInstallShareUrl(std::optional<int> inviteCode) const {
    return fillSlots(installShareUrl_, "s",
                     {inviteCode ? std::to_string(*inviteCode) : "", Platform::getAPKPackage().value_or(""),
                      statistics_ == StatisticsApi::AdjustSelected ? "AD" : "AF"});
}

std::vector<ActivityImage> ConfigParams::getServerActivityNameTable(std::optional<int> noticeType) const {
    auto images = activities_;
    if (noticeType)
        std::erase_if(images, [&](const ActivityImage& image) { return image.noticeType != *noticeType; });
    return images;
}

void ConfigParams::setvipCostInfoTable(const std::map<int, std::vector<VipCostEntry>>& entries) {
    vipCosts_.clear();
    for (const auto& [subGameId, lengths] : entries)
        vipCosts_[subGameId] = pack(lengths);
}

VipCostInfo ConfigParams::getVipCostInfo(int subGameId) const {
    const auto info = vipCosts_.find(subGameId);
    return info == vipCosts_.end() ? VipCostInfo{} : info->second;
}

void ConfigParams::setVerifiRewardInfo(const SystemConfigPara& reward) {
    verifiReward_ = std::make_unique<SystemConfigPara>(reward);
}

void ConfigParams::prepareHotUpdateURL(std::optional<int> index) {
    const auto& sources = g_config->G_HOT_UPDATE_URL_LIST;
    int row = index.value_or(store().getInt(kHotUpdateIndexKey, g_config->G_HOT_UPDATE_SELECTED));
    if (!within(row, 1, static_cast<int>(sources.size())))
        row = g_config->G_HOT_UPDATE_SELECTED;
    store().setInt(kHotUpdateIndexKey, row);
    g_config->G_HOT_UPDATE_URL = sources.at(row - 1).url;
}

} // namespace zq
