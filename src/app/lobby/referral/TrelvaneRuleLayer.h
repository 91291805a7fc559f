#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// The rules of the referral activity, which are the layout's own text.
class TrelvaneRuleLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_trelvane/csd/TrelvaneRuleLayer.csb";

    TrelvaneRuleLayer() : ZoomPopup(RESOURCE_FILENAME) {}

private:
    void onCreate() override {
        get("closeBtn").onClick([this] { close(); });
        showZoom(get("contentBg"));
    }
};

} // namespace zq
