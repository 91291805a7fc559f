#include "app/rules/TeenPattiRuleLayer.h"

#include "driver/AppDriver.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(TeenPattiRuleLayer, ScrollsToItsLastRuleAndCloses) {
    AppDriver app;
    app.show<TeenPattiRuleLayer>();
    auto& list = app.get<ListView>("listview");
    const Rect window = list.worldBox();
    const auto showsEnd = [&] { return window.contains(list.items().back()->worldBox().center()); };
    EXPECT_FALSE(showsEnd());
    for (int swipe = 0; swipe < 6; ++swipe)
        app.drag(window.center() - Vec2{0, 200}, window.center() + Vec2{0, 200});
    app.advance(1);
    EXPECT_TRUE(showsEnd());

    app.tap("btnClose");
    app.settle();
    EXPECT_EQ(app.find<TeenPattiRuleLayer>(), nullptr);
}

} // namespace
} // namespace zq
