#pragma once

#include "app/msg/Amount.h"

namespace zq {

struct PayerDetails;

/// The outside payment gateway. An order belongs to no screen: its page opens even after the shop has closed.
namespace PayGateway {

/// Whether the settings name a gateway and the merchant's app id.
[[nodiscard]] bool isConfigured();
/// Posts a pay-in order and opens the payment page of the reply. Does nothing while another order awaits its reply.
void postPayIn(Amount amount, const PayerDetails& payer);

} // namespace PayGateway
} // namespace zq
