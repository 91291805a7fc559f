#pragma once

#include "app/lobby/shop/ShopBase.h"
#include "app/msg/Records.h"
#include "engine/ui/EditBox.h"

namespace zq {

struct RefreshItemBaseMsgAck;
struct RequestBuyDaoJuAck;

/// The shop of the game server: its items or a typed amount, paid at the address that the server answers with.
class ShopLayer : public ShopBase {
public:
    void onBtnConfirmClick(bool isShow = false) override;
    void closeH5Layer(bool forgetPayUrl) override;
    /// Previews the rewards that the typed amount would earn.
    void updateLb();

private:
    void onCreate() override;
    void onEnter() override;
    void onItemSelected(int position) override;

    void addListeners();
    void onResponseItems(const RefreshItemBaseMsgAck& ack);
    void onResponsePurchase(const RequestBuyDaoJuAck& ack);

    void showItems();
    void checkAmount(bool ended);
    [[nodiscard]] std::int64_t typedRupees() const;
    [[nodiscard]] const ItemBase* selectedItem() const;
    void confirmPurchase(const ItemBase& item);
    void startPayment(std::string address);
    void openH5Layer() const;

    EditBox& cashValue_ = get<EditBox>("cashValue");
    std::vector<ItemBase> goldItemList_;
    /// Once the amount field has been edited, it is bought in place of the selected item.
    bool isCorrect_ = false;
    std::optional<std::string> PayURL_;
};

} // namespace zq
