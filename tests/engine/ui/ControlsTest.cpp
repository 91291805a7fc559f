/*
 * Checks the scrolling list, the slider and the check box through simulated input. The list
 * fixture notes the index of each clicked row, so a test can tell a scroll from a tap and see
 * which row lies under a point. The slider and the check box write to one list of numbers, which
 * shows what was reported and in what order.
 */
#include "driver/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>
#include <ranges>

namespace zq {
namespace {

/// Twenty rows of 50 in a view of 200.
struct ListViewTest : testing::Test {
    ListViewTest() {
        list.setSize({300, 200});
        // The list is placed by its centre, so the view spans y from 260 to 460. Row 0 starts at
        // the top and covers 410 to 460, row 1 covers 360 to 410.
        list.setPosition({640, 360});
        for (int row = 0; row < 20; ++row)
            list.pushItem(create<Button>(Skin(), Size{300, 50})).onClick([this, row] { clicked.push_back(row); });
    }

    Driver app;
    ListView& list = app.scene().add<ListView>();
    std::vector<int> clicked;
};

TEST_F(ListViewTest, ADragOnARowScrollsGlidesOnAndClicksNothing) {
    app.drag({640, 280}, {640, 400}, 0.1);
    const float released = list.offset();
    EXPECT_GT(released, 90);
    app.advance(3);
    EXPECT_GT(list.offset(), released + 50);
    EXPECT_THAT(clicked, testing::IsEmpty());
    // The glide must come to rest and leave no task in the scheduler.
    EXPECT_EQ(scheduler().taskCount(), 0u);
}

TEST_F(ListViewTest, AShakyTapStillClicks) {
    // A move of 5 is too short to scroll, so row 1 is clicked and the offset stays 0.
    app.drag({640, 380}, {640, 385});
    EXPECT_THAT(clicked, testing::ElementsAre(1));
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(ListViewTest, TheWheelStopsAtTheEndAndAShrunkListComesBackIntoView) {
    input().wheel({640, 360}, -100);
    app.tapAt({640, 270});
    // A copy of the list, so that removing rows does not disturb the loop.
    const std::vector<Node*> rows = list.items();
    for (Node* row : rows | std::views::drop(2))
        row->removeFromParent();
    // The two rows left fill 100 of the 200, so the list has to return to its top, where this tap
    // finds row 0.
    app.tapAt({640, 450});
    EXPECT_THAT(clicked, testing::ElementsAre(19, 0));
}

TEST_F(ListViewTest, InsertsAtAnIndexAndRevealsARow) {
    const Node& added = list.insertItem(create<Panel>(Skin(), Size{300, 50}), 10);
    EXPECT_EQ(list.items().at(10), &added);
    list.reveal(added);
    // The row was below the view and is scrolled just far enough for its lower edge to meet the
    // view's.
    EXPECT_EQ(added.worldBox().y, list.worldBox().y);
}

TEST(Controls, ReportOnlyWhatTheUserChanges) {
    Driver app;
    std::vector<float> reports;
    auto& slider = app.scene().add<Slider>(Slider::Look{});
    slider.setSize({200, 40});
    slider.setPosition({200, 100});
    slider.onChanged([&](float percent) { reports.push_back(percent); });
    auto& box = app.scene().add<CheckBox>();
    box.setSize({40, 40});
    box.setPosition({600, 100});
    box.onChanged([&](bool checked) { reports.push_back(checked ? -1 : -2); });

    // Changes made by code are not reported. The slider spans x from 100 to 300, so the press at
    // 150 gives 25 and the end of the drag, far outside, is held at 100. The box was checked by
    // code, so the tap unchecks it and reports -2.
    slider.setPercent(80);
    box.setChecked(true);
    app.drag({150, 100}, {900, 300}, Driver::kFrame);
    app.tap(box);
    EXPECT_THAT(reports, testing::ElementsAre(25, 100, -2));
}

} // namespace
} // namespace zq
