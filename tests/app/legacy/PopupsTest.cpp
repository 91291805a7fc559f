#include "app/global/GameGlobal.h"
#include "app/legacy/GetView.h"
#include "app/legacy/NoticeView.h"
#include "driver/AppDriver.h"
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

namespace zq::legacy {
namespace {

TEST(GetView, ShowsTheAmountUntilOk) {
    AppDriver app;
    app.open<GetView>();
    app.open<GetView>(5);
    EXPECT_EQ(app.text("Text_1"), "Ruppex5");
    app.tap("Button_1");
    EXPECT_EQ(app.text("Text_1"), "Ruppex0");
}

TEST(NoticeView, TheTextAndTheCloseButtonWaitForTheOpening) {
    AppDriver app;
    g_gameGlobal->setLobbyPopGongGao("Back at four");
    const Weak view = app.scene().add<NoticeView>();
    app.advance(0.35);
    EXPECT_FALSE(app.shows("Button_close"));
    EXPECT_THAT(app.texts(), testing::Not(testing::Contains("Back at four")));
    app.advance(0.1);
    EXPECT_THAT(app.texts(), testing::Contains("Back at four"));
    app.tap("Button_close");
    EXPECT_FALSE(view);
}

TEST(NoticeView, TheTextStartsBelowTheTopAndScrollsOnlyWhenLong) {
    AppDriver app;
    for (const int lines : {0, 2, 40}) {
        std::string text;
        for (int line = 0; line < lines; ++line)
            text += "A line\n";
        g_gameGlobal->setLobbyPopGongGao(text);
        auto& view = app.show<NoticeView>().get<ScrollView>("ScrollView_content");
        const Node& label = *view.content().children().at(0);
        EXPECT_NEAR(label.worldBox().top(), view.worldBox().top() - 15, 0.01) << lines;
        EXPECT_EQ(view.maxOffset() > 0, lines == 40);
        view.jumpToEnd();
        EXPECT_GE(label.worldBox().y, view.worldBox().y - 0.01) << lines;
    }
}

} // namespace
} // namespace zq::legacy
