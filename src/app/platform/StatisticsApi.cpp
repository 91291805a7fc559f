#include "app/platform/StatisticsApi.h"

#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/platform/Platform.h"
#include "engine/io/KeyValueStore.h"

namespace zq::StatisticsApi {
namespace {

bool usesAdjust() {
    return g_gameGlobal->getStatistics() == AdjustSelected;
}

bool usesAppsFlyer() {
    return g_gameGlobal->getStatistics() == AppsFlyerSelected && g_config->G_SUPPORT_APPS_FLYER;
}

} // namespace

void prepareConfig() {
    if (usesAdjust())
        Platform::getAdjustAppToken();
}

std::string getCampaign() {
    if (std::string stored = store().getString(Platform::kCampaignKey); !stored.empty())
        return stored;
    if (usesAdjust())
        return Platform::getAdjustCampaign().value_or("");
    const auto record = usesAppsFlyer() ? Platform::getAfCampaign() : std::nullopt;
    return record ? record->campaign : "";
}

void uploadNormalEvent(std::string_view eventId) {
    if (usesAdjust())
        Platform::uploadAdjustNormalEvent(eventId);
    else if (usesAppsFlyer())
        Platform::afTrackEvent(std::string(eventId));
}

void uploadPurchaseEvent(std::string_view eventId, const std::string& amount) {
    if (usesAdjust())
        Platform::uploadAdjustPurchaseEvent(eventId, amount);
    else if (usesAppsFlyer())
        Platform::afShoppingTrackEvent(amount);
}

} // namespace zq::StatisticsApi
