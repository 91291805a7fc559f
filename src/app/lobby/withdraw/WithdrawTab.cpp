#include "app/lobby/withdraw/WithdrawTab.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/global/ui/EditBoxes.h"
#include "app/language/FillText.h"
#include "app/language/Language.h"
#include "app/lobby/BindPhoneLayer.h"
#include "app/lobby/withdraw/WithdrawBankInfoLayer.h"
#include "app/lobby/withdraw/WithdrawMyOrdersLayer.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <limits>

namespace zq {
namespace {

constexpr double kWaitSeconds = 8;
constexpr int kSubmitted = 5;

Amount fromRupees(std::int64_t rupees) {
    constexpr Amount kMost = std::numeric_limits<Amount>::max() / kRupee;
    return std::clamp(rupees, -kMost, kMost) * kRupee;
}

void showStep(Node& step, bool done) {
    step.get("status").setVisible(done);
    step.setTouchEnabled(!done);
}

} // namespace

WithdrawTab::WithdrawTab(Node& centre, Node& panel) : panel_(panel), amountValue_(panel.get<EditBox>("amountValue")) {
    // The point can be typed, or the paise after it would run into the rupees.
    replaceEditBox(amountValue_, {.mode = InputMode::Decimal, .onEnded = [this] {
                                      const auto rupees = wholeRupees(amountValue_.text());
                                      amountValue_.setText(rupees ? std::to_string(*rupees) : "");
                                  }});
    panel_.get("50POff").setVisible(g_gameGlobal->inWithdrawActivity());
    readLimits();
    wireButtons(centre);
}

void WithdrawTab::wireButtons(Node& centre) {
    panel_.get("btnWithdrawRule").onClick([&centre] { centre.add<WithdrawRuleLayer>(); });
    panel_.get("btnVerifyPhone").onClick([&centre] {
        // No parent to tell: the phone counts as bound only when the server says so.
        centre.add<BindPhoneLayer>(BindPhoneParams{.pType = BindType::withdrawal});
    });
    panel_.get("btnVerifyBank").onClick([&centre] { centre.add<WithdrawBankInfoLayer>(); });
    panel_.get("selectedUPIPanel").onClick([this] { chooseWay(PayoutMode::upi); });
    panel_.get("selectedBankPanel").onClick([this] { chooseWay(PayoutMode::bank); });
    panel_.get("btnModify").onClick([this, &centre] {
        centre.add<WithdrawBankInfoLayer>(
            BankInfoParams{BankInfoParams::modify, pSubType_.value_or(PayoutMode::upi), bindings_});
    });
    panel_.get("btnConfirm").onClick([this] { startWithdraw(); });
    panel_.get("btnMyOrders").onClick([&centre] { centre.add<WithdrawMyOrdersLayer>(); });
}

void WithdrawTab::readLimits() {
    const auto config = g_gameGlobal->getWithdrawConfig();
    if (!config || !config->minMoney || !config->maxMoney)
        return;
    limitMinMoney_ = fromRupees(*config->minMoney);
    limitMaxMoney_ = fromRupees(*config->maxMoney);
    panel_.get<Label>("panel_modify/txt1")
        .setText(fmt::format("Withdraw limit:{}-{}", *config->minMoney, *config->maxMoney));
}

void WithdrawTab::refreshPanelWithdraw() {
    const bool phoneBound = bindings_.phoneInfo.has_value();
    const bool accountBound = bindings_.upiInfo || bindings_.bankInfo;
    showStep(panel_.get("btnVerifyPhone"), phoneBound);
    showStep(panel_.get("btnVerifyBank"), accountBound);

    const bool verified = phoneBound && accountBound;
    panel_.get("panel_verify").setVisible(!verified);
    panel_.get("panel_modify").setVisible(verified);
    if (verified)
        refreshWaySelected(bindings_.bankInfo ? PayoutMode::bank : PayoutMode::upi);
    panel_.get<Label>("withdrawableValue").setText(TransformGold(withdrawableMoney_));
}

void WithdrawTab::chooseWay(PayoutMode mode) {
    if (bindings_.has(mode))
        refreshWaySelected(mode);
    else
        ShowToastMsg(mode == PayoutMode::upi ? Language::WITHDRAW_NO_UPI : Language::WITHDRAW_NO_BANK);
}

void WithdrawTab::refreshWaySelected(PayoutMode mode) {
    pSubType_ = mode;
    tickPayoutMode(panel_, mode);
    panel_.get<Label>("UPIorBankValue")
        .setText(mode == PayoutMode::upi ? bindings_.upiInfo->upiAccount : bindings_.bankInfo->bankAccount);
}

void WithdrawTab::startWithdraw() const {
    const auto rupees = wholeRupees(amountValue_.text());
    if (!rupees)
        return ShowToastMsg(Language::INPUT_TIPS9);
    const Amount money = fromRupees(*rupees);
    if (money < limitMinMoney_)
        return ShowToastMsg(fillText(Language::INPUT_TIPS10, limitMinMoney_ / kRupee));
    if (money > withdrawableMoney_ || money > limitMaxMoney_)
        return ShowToastMsg(Language::INPUT_TIPS11);
    if (!pSubType_)
        return;
    LoadingView::open(kWaitSeconds);
    sendMsg(StartWithdrawMsg{.money = money, .paymentModes = pSubType_ == PayoutMode::upi ? "UPI" : "BankCard"});
}

void WithdrawTab::onResponseWithdrawBindInfo(const TpReqShopBindInfoAck& ack) {
    bindings_.take(ack);
    withdrawableMoney_ = ack.canCashMoney;
    refreshPanelWithdraw();
}

void WithdrawTab::onResponseMobileCode(const MobileCodeMsgAck& ack) {
    if (purpose::bindsAccount(ack.unused5) || ack.unused5 == purpose::kWithdrawalPhone)
        requestWithdrawBindInfo();
}

void WithdrawTab::onResponseWithdraw(const StartWithdrawMsgAck& ack) {
    const std::string code = std::to_string(ack.message);
    ShowToastMsg(Language::withdrawResult(ack.message).value_or(code));
    if (ack.message == kSubmitted)
        requestWithdrawBindInfo();
}

} // namespace zq
