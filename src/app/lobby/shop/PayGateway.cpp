/*
 * Posts a payment order to the gateway and opens the page that its reply names. The state lives in
 * a service and not in a screen, so the reply can be handled after the shop is gone. One flag
 * spans the time from posting to reply and holds back further orders.
 */
#include "app/lobby/shop/PayGateway.h"

#include "app/global/Config.h"
#include "app/global/Errands.h"
#include "app/lobby/BindPhoneLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/io/UrlOpener.h"

namespace zq::PayGateway {
namespace {

constexpr auto kPayInPath = "/payment/test/create/payin";
constexpr double kTimeoutSeconds = 15;

// `lastTransferId` outlives each order so that ids keep rising, even if the clock steps back: two
// orders in second 1000 get 1000 and 1001.
struct Orders {
    bool inFlight = false;
    std::int64_t lastTransferId = 0;
};

constinit Service<Orders> g_orders;

// A failed request, an unreadable body, or an address that is missing or not https opens nothing.
void openPaymentPage(const HttpResponse& response) {
    const auto reply = succeeded(response) ? parseJson(response.body) : std::nullopt;
    if (!reply)
        return;
    const auto page = jsonField<std::string>(jsonMember(*reply, "data"), "paymentPgUrl");
    if (page && page->starts_with("https://"))
        urlOpener().open(*page);
}

} // namespace

bool isConfigured() {
    return !g_config->G_PAY_GATEWAY_URL.empty() && !g_config->G_PAY_APP_ID.empty();
}

void postPayIn(Amount amount, const PayerDetails& payer) {
    Orders& orders = services().require(g_orders);
    // Tests and sets the flag in one step. A refused call returns before it uses up a transfer id.
    if (std::exchange(orders.inFlight, true))
        return;
    // The id is the time, but two orders within a second must still differ.
    orders.lastTransferId = std::max(wallClock().seconds(), orders.lastTransferId + 1);

    const Json order = {{"amount", amount},
                        {"payerName", payer.name},
                        {"appId", g_config->G_PAY_APP_ID},
                        {"payerPhone", payer.phone},
                        {"transferId", orders.lastTransferId}};
    fetch({.url = g_config->G_PAY_GATEWAY_URL + kPayInPath,
           .body = toText(order),
           .headers = {{"Content-Type", "application/json"}},
           .timeout = kTimeoutSeconds},
          [&orders](const HttpResponse& response) {
              // Cleared before the reply is examined, so a failed order also makes way for the
              // next.
              orders.inFlight = false;
              openPaymentPage(response);
          });
}

} // namespace zq::PayGateway
