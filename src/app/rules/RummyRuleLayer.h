#pragma once

#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// The rules of Rummy on eight pages.
class RummyRuleLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_rules/Rummy/RummyRulesLayer.csb";
    static constexpr int kPageCount = 8;

    RummyRuleLayer() : ZoomPopup(RESOURCE_FILENAME) {}

    /// Selects a tab, counted from 1.
    void fixLeftBtnListStatus(int selected);

private:
    void onCreate() override;
    [[nodiscard]] Node& tab(int number) const;
};

} // namespace zq
