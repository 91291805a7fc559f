#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// Advertises the first-recharge offer, whose amounts are the layout's own, and leads to the shop.
class FirstRechangeActivity : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_activity/csd/FirstRechangeActivity.csb";

    FirstRechangeActivity() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
    /// The offer is the same for every player, so there is nothing to fill in.
    void updateUI() const {}
};

} // namespace zq
