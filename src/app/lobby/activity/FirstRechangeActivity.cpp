/*
 * Shows a fixed offer with a zoom, closes on the mask or the close button, and opens the shop on
 * request.
 */
#include "app/lobby/activity/FirstRechangeActivity.h"

#include "app/lobby/shop/ShopLayer.h"

namespace zq {

void FirstRechangeActivity::onCreate() {
    createResoueceBinding({
        {"bg_mask", [this] { close(); }},
        {"btn_close", [this] { close(); }},
        {"btn_goshop", [this] { add<ShopLayer>(); }},
    });
    showZoom(get("panel"));
    updateUI();
}

} // namespace zq
