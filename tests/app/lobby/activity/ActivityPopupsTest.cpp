#include "app/language/Language.h"
#include "app/lobby/activity/DailySignActivity.h"
#include "app/lobby/activity/FirstRechangeActivity.h"
#include "app/lobby/shop/ShopLayer.h"
#include "app/msg/ActivityMsgs.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/ui/Button.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOutsideThePopup{20, 20};

class DailySign : public testing::Test {
protected:
    [[nodiscard]] Node& day(int number) const { return app.get("signItem_" + std::to_string(number)); }

    /// A sign for each mark that shows: "x" collected, "!" collectable, "." upcoming.
    [[nodiscard]] std::string marks() const {
        std::string signs;
        for (int number = 1; number <= 7; ++number)
            for (const auto& [node, sign] :
                 {std::pair{"received_node", 'x'}, {"arrived_node", '!'}, {"notarrived_node", '.'}})
                if (day(number).get(node).visible())
                    signs += sign;
        return signs;
    }

    [[nodiscard]] std::vector<std::string> rewards() const {
        std::vector<std::string> texts;
        for (int number = 1; number <= 7; ++number)
            texts.push_back(day(number).get<Label>("Text_des").text());
        return texts;
    }

    AppDriver app;
    RecordingConnection link;
    DailySignActivity& popup = app.show<DailySignActivity>(R"({"list": [100, "250", "", "400.0", 5000]})");
};

TEST_F(DailySign, MarksTheWeekFromEachCountAnswer) {
    const struct {
        int count, todayLingQu;
        std::string_view marks;
        bool collectable;
    } cases[] = {
        {0, 0, "!......", true}, {3, 1, "xxx....", false}, {6, 0, "xxxxxx!", true}, {7, 0, "!......", true},
        {9, 0, "xx!....", true}, {1, 2, "x!.....", false}, {-1, 0, "", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.count);
        receive(GetDailySignDayMsgAck{.count = expected.count, .todayLingQu = expected.todayLingQu});
        EXPECT_EQ(marks(), expected.marks);
        EXPECT_EQ(app.get<Button>("btn_receive").enabled(), expected.collectable);
        // Its word darkens on gold and greys with the button, as the kit's captions do.
        EXPECT_EQ(app.get<Label>("btndes").style().color, Color::rgb(expected.collectable ? 0x3A2406 : 0x9A92B3));
    }
}

TEST_F(DailySign, RevealsARewardOnlyOnceItsDayHasCome) {
    receive(GetDailySignDayMsgAck{.count = 5});
    EXPECT_THAT(rewards(), ElementsAre("₹1", "₹2.5", "₹0", "₹4", "₹50", "₹0", "₹ ???"));

    app.show<DailySignActivity>("not JSON");
    receive(GetDailySignDayMsgAck{});
    EXPECT_EQ(rewards().front(), "₹0");
}

TEST_F(DailySign, ClaimsFromTodaysSlotOrTheButtonAndExplainsTheOtherDays) {
    app.tapAt(day(1).worldPosition());
    EXPECT_THAT(link.commands(), ElementsAre(Cmd::MSG_ACTIVITY_LOGIN_COUNT));
    EXPECT_EQ(app.toast(), "");

    receive(GetDailySignDayMsgAck{.count = 1});
    link.clear();
    app.tap(day(1));
    EXPECT_EQ(app.takeToast(), Language::GET_BONUS);
    app.tap(day(3));
    EXPECT_EQ(app.takeToast(), Language::NOT_ARRIVED);
    app.tap(day(2));
    app.tap("btn_receive");
    EXPECT_THAT(link.commands(), ElementsAre(Cmd::MSG_ACTIVITY_LOGIN, Cmd::MSG_ACTIVITY_LOGIN));
}

TEST_F(DailySign, ReportsAClaimAndLeavesTheWeekToTheNextCount) {
    receive(GetDailySignDayMsgAck{});
    const std::pair<DailySignRewardsMsgAck, std::string_view> cases[] = {
        {{.result = 1, .message = "ok"}, Language::RECEIVE_SUCCESSFULLY},
        {{.result = 0, .message = "Add cash first"}, "Add cash first"},
        {{.result = 0, .message = "null"}, ""},
    };
    for (const auto& [answer, toast] : cases) {
        receive(answer);
        EXPECT_EQ(app.takeToast(), toast);
    }
    EXPECT_EQ(marks(), "!......");
}

TEST_F(DailySign, OpensTheShopOverItselfAndClosesFromTheMask) {
    app.tap("btn_goshop");
    auto* shop = app.find<ShopLayer>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->parent(), &popup);

    app.show<DailySignActivity>("{}");
    app.tapAt(kOutsideThePopup);
    app.settle();
    EXPECT_EQ(app.find<DailySignActivity>(), nullptr);
}

TEST(FirstRecharge, ClosesFromItsButtonOrTheMaskAndTakesItsShopAlong) {
    AppDriver app;
    app.show<FirstRechangeActivity>();
    app.tap("btn_close");
    app.settle();
    EXPECT_EQ(app.find<FirstRechangeActivity>(), nullptr);

    app.open<FirstRechangeActivity>();
    app.tapAt(kOutsideThePopup);
    app.settle();
    EXPECT_EQ(app.find<FirstRechangeActivity>(), nullptr);

    auto& offer = app.open<FirstRechangeActivity>();
    app.tap("btn_goshop");
    EXPECT_NE(app.find<ShopLayer>(), nullptr);
    offer.removeFromParent();
    EXPECT_EQ(app.find<ShopLayer>(), nullptr);
}

} // namespace
} // namespace zq
