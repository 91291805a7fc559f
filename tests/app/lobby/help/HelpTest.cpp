#include "app/global/RuleRegistries.h"
#include "app/lobby/help/CheckBoxTip.h"
#include "app/lobby/help/HelpLayer.h"
#include "driver/AppDriver.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

const HelpEntry kWeek{"kw_activity/res/day_%d%s.png", 7, "Week"};
const HelpEntry kMedals{"kw_trelvane/res/bg_rank_%02d%s.png", 3, "Medals"};

Sprite& pictureOn(const Node& page) {
    return dynamic_cast<Sprite&>(*page.children().at(0));
}

TEST(HelpLayer, WithoutEntriesStaysAsLaidOutAndCloses) {
    AppDriver app;
    app.show<HelpLayer>();
    EXPECT_EQ(app.text("textMjName"), "Help");
    EXPECT_TRUE(app.shows("noPages"));
    app.tap("closeBtn");
    EXPECT_EQ(app.find<HelpLayer>(), nullptr);
}

TEST(HelpLayer, ShowsThePagesOfTheChosenTabFromTheirTop) {
    AppDriver app;
    *g_HelpNameTable = {kWeek, kMedals};
    app.show<HelpLayer>();
    auto& pages = app.get<ListView>("contentListView");
    const auto tabs = app.get<ListView>("titleListView").items();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[1]->get<Label>("textMjName").text(), "Medals");
    EXPECT_TRUE(tabs[0]->get("Image_line").visible());
    EXPECT_FALSE(tabs[1]->get("Image_line").visible());
    EXPECT_EQ(pages.items().size(), 7u);

    pages.jumpToEnd();
    ASSERT_GT(pages.offset(), 0);
    app.tap(*tabs[0]);
    EXPECT_EQ(pages.offset(), 0);

    app.tap(*tabs[1]);
    EXPECT_FALSE(tabs[0]->get("Image_select").visible());
    EXPECT_TRUE(tabs[1]->get("Image_select").visible());
    // The kit's tab: dark words on the gold mark, muted ones beside it, and no outline.
    for (const auto& [tab, color] : {std::pair{tabs[0], Color::rgb(0xBFB2D9)}, {tabs[1], Color::rgb(0x3A2406)}}) {
        const TextStyle& name = tab->get<Label>("textMjName").style();
        EXPECT_EQ(name.color, color);
        EXPECT_EQ(name.outlineWidth, 0);
    }
    ASSERT_EQ(pages.items().size(), 3u);
    EXPECT_EQ(pictureOn(*pages.items()[2]).image(), "kw_trelvane/res/bg_rank_03.png");
}

TEST(HelpLayer, ScalesPagesToTheListWithinBounds) {
    AppDriver app;
    *g_HelpNameTable = {kMedals};
    app.show<HelpLayer>();
    auto& pages = app.get<ListView>("contentListView");
    for (const auto& [width, scale] : {std::pair{1200.f, 1.2f}, {1056.f, 1.1f}, {900.f, 1.f}}) {
        pages.setSize({width, 400});
        app.tap("textMjName");
        const Node& page = *pages.items().at(0);
        EXPECT_FLOAT_EQ(pictureOn(page).scale().x, scale);
        EXPECT_NEAR(page.size().height, pictureOn(page).size().height * scale, 0.01);
    }
}

TEST(CheckBoxTip, TellsItsOpenerOnceWhicheverButtonClosesIt) {
    AppDriver app;
    for (const std::string_view button : {"Button_1", "Button_1_0"}) {
        int exits = 0;
        app.show<CheckBoxTip>("Mind the clock").onExitCallback = [&exits] { ++exits; };
        EXPECT_EQ(app.text("Text_1"), "Mind the clock");
        app.tap("no_remind");
        EXPECT_TRUE(app.get<CheckBox>("no_remind").checked());
        EXPECT_EQ(exits, 0);

        app.tap(button);
        EXPECT_EQ(app.find<CheckBoxTip>(), nullptr);
        EXPECT_EQ(exits, 1);
    }
}

} // namespace
} // namespace zq
