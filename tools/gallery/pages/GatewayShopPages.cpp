/*
 * Adds the shop and the two binding popups over a room; where payer details are wanted they are
 * saved before the popup opens, and the payment binding page saves none.
 */
#include "app/lobby/shop/ShopLayera.h"
#include "gallery/Pages.h"

namespace zq {

void addGatewayShopPages(Pages& pages) {
    pages.push_back(overRoom("shop", [](AppDriver& app) {
        PayerDetails{"AshaVerma", "9000000001"}.save();
        app.open<ShopLayera>();
    }));
    pages.push_back(overRoom("bind-payment", [](AppDriver& app) {
        app.open<BindPhoneLayer>(BindPhoneParams{.pType = BindType::payment, .isShow = true});
    }));
    pages.push_back(overRoom("bind-withdrawal", [](AppDriver& app) {
        PayerDetails{"AshaVerma", "9000000001"}.save();
        app.open<BindPhoneLayer>(BindPhoneParams{.pType = BindType::withdrawal});
    }));
}

} // namespace zq
