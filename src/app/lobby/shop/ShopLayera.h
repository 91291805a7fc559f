#pragma once

#include "app/lobby/shop/ShopBase.h"

namespace zq {

/// The shop that the lobby opens: four fixed amounts, paid through the outside gateway. It needs no game server,
/// and does not learn how a payment ends.
class ShopLayera : public ShopBase {
public:
    void onBtnConfirmClick(bool isShow = false) override;

private:
    void onCreate() override;
    void onItemSelected(int position) override;
    void openH5Layer() const;
    [[nodiscard]] int selectedRupees() const;
};

} // namespace zq
