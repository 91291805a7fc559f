#pragma once

#include <functional>
#include <vector>

namespace zq {

class Button;
class Node;

/// Tab buttons in the style "pageTab", each with its panel. The panels stay hidden until the first `select`.
/// A member of the screen that owns the nodes.
class TabBar {
public:
    struct Tab {
        Button& button;
        Node& panel;
        /// Runs each time the tab is selected, once its panel shows.
        std::function<void()> onOpen;
    };

    TabBar(std::initializer_list<Tab> tabs);
    TabBar(const TabBar&) = delete;
    TabBar& operator=(const TabBar&) = delete;

    /// Counted from 1. The open tab takes no touches.
    void select(int number);

private:
    std::vector<Tab> tabs_;
};

} // namespace zq
