#include "app/lobby/withdraw/WithdrawLayer.h"

#include "app/msg/AccountMsgs.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/LoadingView.h"
#include "engine/ui/Button.h"

namespace zq {

WithdrawLayer::WithdrawLayer(int openingTab)
    : ZoomPopup(RESOURCE_FILENAME),
      openingTab_(openingTab == kBonus ? kBonus : kWithdraw),
      tabs_{{get<Button>("btnWithdraw"), get("panel_withdraw"), [this] { withdraw_.refreshPanelWithdraw(); }},
            {get<Button>("btnBalance"), get("panel_balance")},
            {get<Button>("btnDetails"), get("panel_details"), [this] { ledger_.requestDetailsList(); }},
            {get<Button>("btnBonus"), get("panel_bonus")}} {}

template <class Ack, class Part>
void WithdrawLayer::route(Part& part, void (Part::*handler)(const Ack&)) {
    listen<Ack>(*this, [&part, handler](const Ack& ack) {
        LoadingView::close();
        (part.*handler)(ack);
    });
}

void WithdrawLayer::onCreate() {
    createResoueceBinding({{"btnClose", [this] { close(); }}});
    showZoom(get("contentBg"));

    route(withdraw_, &WithdrawTab::onResponseMobileCode);
    route(withdraw_, &WithdrawTab::onResponseWithdrawBindInfo);
    route(withdraw_, &WithdrawTab::onResponseWithdraw);
    route(ledger_, &LedgerTab::responseDetailsList);
    route(bonus_, &BonusTab::responseBonusTotal);
    route(bonus_, &BonusTab::responseBonusLogListData);

    fixTopBtnListStatus(openingTab_);
    withdraw_.requestWithdrawBindInfo();
}

} // namespace zq
