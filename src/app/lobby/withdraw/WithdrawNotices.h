#pragma once

#include "packages/mvc/ZoomPopup.h"

// The cashier's popups that only inform.
namespace zq {

/// The rules of a withdrawal, with two more while the discount lasts.
class WithdrawRuleLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_withdraw/csd/WithdrawRuleLayer.csb";

    WithdrawRuleLayer() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
};

class WithdrawBonusHelp : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_withdraw/csd/HowBonusWork.csb";

    WithdrawBonusHelp() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
};

/// Announces the discount on withdrawals. Whoever opens it checks that the discount is on.
class WithdrawActivity : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_hall/csd/WithdrawActivity.csb";

    WithdrawActivity() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
};

} // namespace zq
