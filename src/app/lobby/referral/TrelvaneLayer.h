#pragma once

#include "app/lobby/referral/InviteTab.h"
#include "app/lobby/referral/ReferralLists.h"
#include "app/widgets/TabBar.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// The referral activity: invite codes, the bonus that they earned, and who earned most.
class TrelvaneLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_trelvane/csd/TrelvaneLayer.csb";

    TrelvaneLayer();

    void fixLeftBtnListStatus(int pIndex) { tabs_.select(pIndex); }

private:
    void onCreate() override;

    InviteTab home_{get("panel_Home")};
    MyBonusTab myBonus_{get("panel_MyBonus")};
    ReferralTab referral_{get("panel_Referral")};
    BillboardTab billboard_{get("panel_Billboard")};
    TabBar tabs_;
};

} // namespace zq
