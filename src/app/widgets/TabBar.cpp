/*
 * Keeps at most one tab open: a button's click calls `select`, which shows the chosen panel and
 * hides the others.
 */
#include "app/widgets/TabBar.h"

#include "engine/ui/Button.h"

namespace zq {

TabBar::TabBar(std::initializer_list<Tab> tabs) : tabs_(tabs) {
    for (int number = 1; const Tab& tab : tabs_) {
        tab.button.onClick([this, own = number++] { select(own); });
        tab.panel.setVisible(false);
    }
}

void TabBar::select(int number) {
    // `at` throws for a number outside the tabs, before any button or panel has changed.
    const Tab& chosen = tabs_.at(static_cast<std::size_t>(number - 1));
    for (const Tab& tab : tabs_) {
        const bool open = &tab == &chosen;
        tab.button.setTouchEnabled(!open);
        tab.button.setBright(!open);
        tab.button.get("selectedStatus").setVisible(open);
        tab.panel.setVisible(open);
    }
    if (chosen.onOpen)
        chosen.onOpen();
}

} // namespace zq
