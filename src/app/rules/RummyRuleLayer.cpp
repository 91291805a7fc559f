#include "app/rules/RummyRuleLayer.h"

#include <fmt/format.h>

namespace zq {

void RummyRuleLayer::onCreate() {
    showZoom(get("contentBg"));
    get("btnClose").onClick([this] { close(); });
    for (int number = 1; number <= kPageCount; ++number)
        tab(number).onClick([this, number] { fixLeftBtnListStatus(number); });
    fixLeftBtnListStatus(1);
}

void RummyRuleLayer::fixLeftBtnListStatus(int selected) {
    for (int number = 1; number <= kPageCount; ++number) {
        tab(number).setTouchEnabled(number != selected);
        tab(number).get("selectedStatus").setVisible(number == selected);
        get(fmt::format("panel_{}", number)).setVisible(number == selected);
    }
}

Node& RummyRuleLayer::tab(int number) const {
    return get(fmt::format("panelTabs/btn_{}", number));
}

} // namespace zq
