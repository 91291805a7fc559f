#pragma once

#include "engine/core/Service.h"

namespace zq {

/// The steps on the way to a registration, a login and a recharge.
enum class FunnelStep {
    registerPhoneEdited = 1,
    registerPasswordEdited,
    registerCodeEdited,
    registerDone,
    registerSeconds,
    loginPhoneEdited,
    loginPasswordEdited,
    loginDone,
    facebookTapped,
    facebookSucceeded,
    facebookFailed,
    googleTapped,
    googleSucceeded,
    googleFailed,
    shopOpened,
    /// The eight items of the shop follow one another from here.
    firstShopItemBought,
    shopSeconds = 24,
};

/// The purchase of the shop's item at a position counted from 1.
[[nodiscard]] constexpr FunnelStep shopItemBought(int position) {
    const int code = static_cast<int>(FunnelStep::shopOpened) + position;
    // A ninth item must not count as time spent.
    return static_cast<FunnelStep>(code < static_cast<int>(FunnelStep::shopSeconds) ? code : 0);
}

/// Counts how far users get. The counts are stored, and only a successful upload clears them.
class RecordManager {
public:
    /// A step that does not exist is ignored.
    void addReportPoint(FunnelStep step, int amount = 1);

    /// Uploads the counts to the address that the server has configured, once in five minutes at most.
    void reportPointMsg();
};

inline constinit Service<RecordManager> g_RecordManager;

} // namespace zq
