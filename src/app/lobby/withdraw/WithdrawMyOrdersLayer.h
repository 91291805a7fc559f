#pragma once

#include "app/widgets/PagedList.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

struct QueryMyWithdrawalLogAck;

/// The player's withdrawal orders. A touch on one copies its number.
class WithdrawMyOrdersLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_withdraw/csd/MyOrdersLayer.csb";

    WithdrawMyOrdersLayer();

private:
    void onCreate() override;
    void responseMyOrderList(const QueryMyWithdrawalLogAck& ack);

    PagedList list_;
};

} // namespace zq
