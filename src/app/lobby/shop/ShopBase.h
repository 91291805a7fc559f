#pragma once

#include "app/lobby/BindPhoneLayer.h"
#include "app/msg/Amount.h"

namespace zq {

class ShopItem;
struct TpReqShopBindInfoAck;

/// What the two recharge shops share: the layout, the tiles, the payer's details and the visit's counters.
/// A shop that overrides `onCreate` or `onEnter` calls the one here first.
class ShopBase : public ZoomPopup, public PayerScreen {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_shop/csd/ShopLayer.csb";

    ShopBase() : ZoomPopup(RESOURCE_FILENAME) {}

    void updatelbStr() override;
    /// Ends a payment that was shown inside the app.
    virtual void closeH5Layer(bool forgetPayUrl);
    static void refreshLobbyHead();
    /// Takes the payer details that the server holds. Only the server's shop asks for them.
    void onResponseShopBindInfo(const TpReqShopBindInfoAck& ack);

protected:
    void onCreate() override;
    void onEnter() override;
    void onExit() override;

    /// One tile for each entry, four to a row; the first is then selected.
    void buildTiles(const std::vector<std::optional<Amount>>& prices);
    /// Positions count from 1.
    virtual void onItemSelected(int position);
    /// Puts out every highlight but that of the position; 0 leaves none.
    void highlightTile(int position);
    void openBindPhone(bool isShow = false);

    int currentSelectedIndex_ = 0;
    /// As the server holds them.
    std::optional<std::string> payPlayerName_, payPhone_, mailBox_;

private:
    void wireExplainPanel();

    std::vector<ShopItem*> itemList_;
    std::optional<std::int64_t> enterTime_;
};

} // namespace zq
