#include "app/lobby/withdraw/PayoutBindings.h"

#include "app/msg/WalletMsgs.h"
#include "engine/ui/CheckBox.h"

namespace zq {
namespace {

template <class Info, class... Texts>
void takeWhenComplete(std::optional<Info>& info, const Texts&... texts) {
    if ((isBound(texts) && ...))
        info = Info{texts...};
}

} // namespace

void PayoutBindings::take(const TpReqShopBindInfoAck& ack) {
    takeWhenComplete(upiInfo, ack.upiPhone, ack.upiName, ack.upiAccount);
    takeWhenComplete(bankInfo, ack.bankAccount, ack.bankIfsc, ack.bankName, ack.bankNm);
    takeWhenComplete(phoneInfo, ack.cashBackPhone, ack.cashBackName);
}

void tickPayoutMode(const Node& form, PayoutMode mode) {
    form.get<CheckBox>("selectedUPIPanel/CheckBox").setChecked(mode == PayoutMode::upi);
    form.get<CheckBox>("selectedBankPanel/CheckBox").setChecked(mode == PayoutMode::bank);
}

} // namespace zq
