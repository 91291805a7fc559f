#pragma once

#include <string>
#include <vector>

namespace zq {

/// The iOS store's answer to a purchase, kept until the game server has confirmed it.
struct IapPayOrder {
    std::string orderno;
    std::string payResult;

    friend bool operator==(const IapPayOrder&, const IapPayOrder&) = default;
};

/// The local player's receipts, oldest first. A player who has logged in takes over those that came before any login.
[[nodiscard]] std::vector<IapPayOrder> ReadLocalIapPayOrders();
/// An equal receipt is kept only once.
void addLocalIapPayOrder(const std::string& orderno, const std::string& payResult);
void delLocalIapPayOrder(const std::string& orderno, const std::string& payResult);

/// Keeps the store's answer and offers it to the server; an empty text or "error" is a failed purchase.
void onApplePayResp(const std::string& result);

} // namespace zq
