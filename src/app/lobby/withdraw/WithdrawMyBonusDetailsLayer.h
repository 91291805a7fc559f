#pragma once

#include "app/widgets/PagedList.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// How the server finds one grant of bonus.
struct BonusGrant {
    std::string startTime;
    std::string endTime;
    std::string rewardId;
};

/// How one grant was used up.
class WithdrawMyBonusDetailsLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_withdraw/csd/MyBonusDetailsLayer.csb";

    explicit WithdrawMyBonusDetailsLayer(BonusGrant grant = {});

private:
    void onCreate() override;
    void requestMyDetailsLogInfo(int page) const;

    BonusGrant grant_;
    PagedList list_;
};

} // namespace zq
