#pragma once

#include "app/lobby/withdraw/BonusTab.h"
#include "app/lobby/withdraw/LedgerTab.h"
#include "app/lobby/withdraw/WithdrawTab.h"
#include "app/widgets/TabBar.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// The withdrawal centre: four tabs, whose figures all come from the server.
class WithdrawLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_withdraw/csd/WithdrawLayer.csb";

    enum Tab { kWithdraw = 1, kBalance, kDetails, kBonus };

    /// Opens on the Bonus tab when asked to, and on the first for any other number.
    explicit WithdrawLayer(int openingTab = kWithdraw);

    void fixTopBtnListStatus(int tab) { tabs_.select(tab); }

private:
    void onCreate() override;
    /// Every answer ends the wait, whichever request began it and whichever tab is open.
    template <class Ack, class Part>
    void route(Part& part, void (Part::*handler)(const Ack&));

    int openingTab_;
    WithdrawTab withdraw_{*this, get("panel_withdraw")};
    LedgerTab ledger_{get("panel_details")};
    BonusTab bonus_{*this, get("panel_bonus")};
    TabBar tabs_;
};

} // namespace zq
