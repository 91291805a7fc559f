/*
 * Counts funnel steps in a stored JSON object and uploads the totals to a configured address.
 * `addReportPoint` only touches the store; `reportPointMsg` sends what has gathered there, and
 * `onUploaded` empties it once the server accepts.
 */
#include "app/global/RecordManager.h"

#include "app/global/Config.h"
#include "app/global/Errands.h"
#include "app/global/GameGlobal.h"
#include "app/global/StoredJson.h"
#include "app/msg/Records.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

namespace zq {
namespace {

constexpr auto kCountsKey = "ReportPointMsg";
constexpr auto kLastUploadKey = "lastReportPointMsgTime";
constexpr int kUploadInterval = 300;
constexpr int kUploadAccepted = 10000;

/// In the order of `FunnelStep`.
constexpr const char* kStepKeys[] = {"ZCSJH",   "ZCMM",     "ZCYZM",    "ZCWC",      "ZCTL",      "DLSJH",
                                     "DLMM",    "DLWC",     "FBDJ",     "FBCG",      "FBSB",      "GGDJ",
                                     "GGCG",    "GGSB",     "CZJR",     "CZDJ10",    "CZDJ100",   "CZDJ200",
                                     "CZDJ500", "CZDJ1000", "CZDJ5000", "CZDJ10000", "CZDJ50000", "CZTL"};
// Ties the table's length to the last step. It cannot notice two keys in the wrong order, so a new
// step needs its key at the same position.
static_assert(std::ssize(kStepKeys) == static_cast<int>(FunnelStep::shopSeconds));

void onUploaded(const HttpResponse& response) {
    // A body that does not parse becomes a null value without a code, and so counts as a refusal:
    // the counts stay for the next upload.
    if (succeeded(response) && jsonField<int>(parseJson(response.body).value_or(Json()), "code") == kUploadAccepted)
        store().setString(kCountsKey, "{}");
    else
        logError("the funnel counts were not accepted: status {}", response.status);
}

} // namespace

void RecordManager::addReportPoint(FunnelStep step, int amount) {
    const int code = static_cast<int>(step);
    // Also drops the 0 that `shopItemBought` gives for a ninth item: 15 + 9 = 24 is no longer
    // below `shopSeconds`.
    if (code < 1 || code > std::ssize(kStepKeys))
        return;
    const char* key = kStepKeys[code - 1];
    Json counts = storedObject(kCountsKey);
    counts[key] = std::int64_t{checkedField<int>(counts, key).value_or(0)} + amount;
    store().setJson(kCountsKey, counts);
}

void RecordManager::reportPointMsg() {
    const SystemConfigPara* target = g_gameGlobal->getSystemParaInfo(para::kFunnelReport);
    if (!target || target->pro_3 == 1 || target->valueStr.empty())
        return;
    const std::int64_t now = wallClock().seconds();
    // With the last upload at 1000, a call at 1299 returns and one at 1300 goes on.
    if (store().getInt64(kLastUploadKey) > now - kUploadInterval || storedObject(kCountsKey).empty())
        return;
    // Set before the answer is known, so a failed upload also waits out the interval.
    store().setInt(kLastUploadKey, now);
    fetch({.url = target->valueStr,
           .body = fmt::format("uid={}&gameVersion={}&eventList={}", g_gameGlobal->getMyselfInfo().playerIndex,
                               g_config->versionLabel(), store().getString(kCountsKey)),
           .headers = {{"Content-Type", ""}}},
          onUploaded);
}

} // namespace zq
