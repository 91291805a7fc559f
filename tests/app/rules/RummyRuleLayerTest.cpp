#include "app/rules/RummyRuleLayer.h"

#include "driver/AppDriver.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(RummyRuleLayer, ShowsThePageOfTheSelectedTabAlone) {
    AppDriver app;
    app.show<RummyRuleLayer>();
    const auto expectSelected = [&](int selected) {
        for (int number = 1; number <= RummyRuleLayer::kPageCount; ++number) {
            const Node& tab = app.get("btn_" + std::to_string(number));
            EXPECT_EQ(app.shows("panel_" + std::to_string(number)), number == selected);
            EXPECT_EQ(tab.get("selectedStatus").visible(), number == selected);
            EXPECT_EQ(tab.touchEnabled(), number != selected);
        }
    };
    expectSelected(1);
    app.tap("btn_8");
    expectSelected(8);

    app.tap("btnClose");
    app.settle();
    EXPECT_EQ(app.find<RummyRuleLayer>(), nullptr);
}

} // namespace
} // namespace zq
