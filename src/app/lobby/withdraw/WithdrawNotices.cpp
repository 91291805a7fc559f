#include "app/lobby/withdraw/WithdrawNotices.h"

#include "app/global/GameGlobal.h"
#include "engine/ui/Label.h"

namespace zq {

void WithdrawRuleLayer::onCreate() {
    createResoueceBinding({{"closeBtn", [this] { close(); }}});
    Node& contentBg = get("contentBg");
    const bool discounted = g_gameGlobal->inWithdrawActivity();
    get("tipLabel_5").setVisible(discounted);
    get("tipLabel_6").setVisible(discounted);
    // The lines hang from the top edge, so the popup closes up over the hidden ones.
    if (!discounted)
        contentBg.setSize({contentBg.size().width, contentBg.size().height - get("discountRules").size().height});
    showZoom(contentBg);
}

void WithdrawBonusHelp::onCreate() {
    createResoueceBinding({{"closeBtn", [this] { close(); }}});
    showZoom(get("contentBg"));
}

void WithdrawActivity::onCreate() {
    createResoueceBinding({{"btnClose", [this] { close(); }}});
    const WithdrawConfig config = g_gameGlobal->getWithdrawConfig().value_or(WithdrawConfig{});
    auto& activityTime = get<Label>("activityTime");
    activityTime.setText("Activity Time: " + config.discountStartTime + "~" + config.discountEndTime);
    activityTime.setVisible(!config.discountStartTime.empty() && !config.discountEndTime.empty());
    showZoom(get("bg"));
}

} // namespace zq
