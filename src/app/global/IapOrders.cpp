#include "app/global/IapOrders.h"

#include "app/global/GameGlobal.h"
#include "app/global/StoredJson.h"
#include "app/msg/Records.h"
#include "app/msg/ShopMsgs.h"
#include "app/network/Link.h"
#include "engine/core/Json.h"
#include "engine/io/KeyValueStore.h"

#include <algorithm>

namespace zq {
namespace {

using Receipts = std::vector<IapPayOrder>;

constexpr auto kKeyBeforeLogin = "nil_iap";

std::string playerKey() {
    const GamePlayerVO& player = g_gameGlobal->getMyselfInfo();
    const bool loggedIn = !player.playerID.empty() || player.playerIndex != GamePlayerVO().playerIndex;
    return loggedIn ? std::to_string(player.playerIndex) + "_iap" : kKeyBeforeLogin;
}

void addOnce(Receipts& receipts, const IapPayOrder& receipt) {
    if (std::ranges::count(receipts, receipt) == 0)
        receipts.push_back(receipt);
}

Receipts load(std::string_view key) {
    Receipts receipts;
    for (const Json& entry : store().getJson(key)) {
        const auto orderno = checkedField<std::string>(entry, "orderno");
        const auto payResult = checkedField<std::string>(entry, "payResult");
        if (orderno && payResult)
            addOnce(receipts, {*orderno, *payResult});
    }
    return receipts;
}

void save(const Receipts& receipts) {
    Json list = Json::array();
    for (const auto& [orderno, payResult] : receipts)
        list.push_back({{"orderno", orderno}, {"payResult", payResult}});
    store().setJson(playerKey(), list);
}

} // namespace

std::vector<IapPayOrder> ReadLocalIapPayOrders() {
    Receipts receipts = load(playerKey());
    if (playerKey() != kKeyBeforeLogin && store().contains(kKeyBeforeLogin)) {
        for (const IapPayOrder& early : load(kKeyBeforeLogin))
            addOnce(receipts, early);
        // In this order a crash between the two loses nothing.
        save(receipts);
        store().remove(kKeyBeforeLogin);
    }
    return receipts;
}

void addLocalIapPayOrder(const std::string& orderno, const std::string& payResult) {
    Receipts receipts = ReadLocalIapPayOrders();
    addOnce(receipts, {orderno, payResult});
    save(receipts);
}

void delLocalIapPayOrder(const std::string& orderno, const std::string& payResult) {
    Receipts receipts = ReadLocalIapPayOrders();
    std::erase(receipts, IapPayOrder{orderno, payResult});
    save(receipts);
}

void onApplePayResp(const std::string& result) {
    if (result.empty() || result == "error")
        return;
    const std::string& orderno = g_gameGlobal->getAppleOrder();
    addLocalIapPayOrder(orderno, result);
    sendMsg(GameIPABuyItemCompleteMsg{.orderno = orderno, .payResult = result});
}

} // namespace zq
