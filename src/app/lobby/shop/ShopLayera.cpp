#include "app/lobby/shop/ShopLayera.h"

#include "app/language/Language.h"
#include "app/lobby/shop/PayGateway.h"
#include "app/lobby/shop/ShopItem.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/EditBox.h"

namespace zq {

void ShopLayera::onCreate() {
    ShopBase::onCreate();
    for (const char* name : {"btnEdit", "btnHelp", "txtCashback", "txtBonus", "txtTotal"})
        get(name).setVisible(false);
    get("cashValue").setTouchEnabled(false);
    updatelbStr();
    buildTiles(std::vector<std::optional<Amount>>(SHOP_INDEX.size()));
}

void ShopLayera::onItemSelected(int position) {
    ShopBase::onItemSelected(position);
    get<EditBox>("cashValue").setText(std::to_string(selectedRupees()));
}

void ShopLayera::onBtnConfirmClick(bool /*isShow*/) {
    // The gateway needs a payer, so this shop never offers to skip.
    if (PayerDetails::stored().name.empty())
        openBindPhone();
    else
        openH5Layer();
}

void ShopLayera::openH5Layer() const {
    if (PayGateway::isConfigured())
        PayGateway::postPayIn(selectedRupees() * kRupee, PayerDetails::stored());
    else
        ShowToastMsg(Language::PAYMENTS_NOT_SET_UP);
}

int ShopLayera::selectedRupees() const {
    return SHOP_INDEX.at(currentSelectedIndex_ - 1);
}

} // namespace zq
