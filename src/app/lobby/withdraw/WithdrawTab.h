#pragma once

#include "app/lobby/withdraw/PayoutBindings.h"
#include "app/msg/Amount.h"

namespace zq {

class EditBox;
struct MobileCodeMsgAck;
struct StartWithdrawMsgAck;

/// The centre's first tab: the two steps of verification and, once both are done, the withdrawal form.
class WithdrawTab {
public:
    /// Popups open as children of the centre.
    WithdrawTab(Node& centre, Node& panel);
    WithdrawTab(const WithdrawTab&) = delete;
    WithdrawTab& operator=(const WithdrawTab&) = delete;

    /// Also chooses the payout mode afresh.
    void refreshPanelWithdraw();
    /// Sends nothing in this release: the bindings change only when the server sends them unasked.
    void requestWithdrawBindInfo() const {}

    void onResponseWithdrawBindInfo(const TpReqShopBindInfoAck& ack);
    void onResponseMobileCode(const MobileCodeMsgAck& ack);
    void onResponseWithdraw(const StartWithdrawMsgAck& ack);

private:
    void wireButtons(Node& centre);
    void readLimits();
    void chooseWay(PayoutMode mode);
    void refreshWaySelected(PayoutMode mode);
    void startWithdraw() const;

    Node& panel_;
    EditBox& amountValue_;
    PayoutBindings bindings_;
    std::optional<PayoutMode> pSubType_;
    Amount withdrawableMoney_ = 0;
    Amount limitMinMoney_ = 100 * kRupee;
    Amount limitMaxMoney_ = 100'000 * kRupee;
};

} // namespace zq
