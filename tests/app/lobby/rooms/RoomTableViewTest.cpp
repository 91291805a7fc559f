#include "app/lobby/rooms/RoomTableView.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/lobby/rooms/RoomTiers.h"
#include "app/lobby/shop/ShopLayer.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/rules/RummyRuleLayer.h"
#include "app/rules/TeenPattiRuleLayer.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace g_gameConstant;
using testing::ElementsAre;

constexpr int kTeenPatti = GAME_PLAY_RULE_ZQX_TF;
constexpr int kRummy = GAME_PLAY_RULE_ZQX_RUMMY;
constexpr auto kCashTier = R"({"isPratice": false, "maxChaal": 128, "maxPot": 1024, "level": 2})";
constexpr auto kPracticeTier = R"({"isPratice": true, "maxChaal": 128, "maxPot": 1024, "level": 4})";

TEST(RoomTiers, ListOnlyCompleteTiersOfTheChosenType) {
    const struct {
        int rule;
        const char* deserved;
        bool asCash, asPractice;
    } cases[] = {
        {kTeenPatti, kCashTier, true, false},
        {kRummy, kPracticeTier, false, true},
        {kRummy, R"({"isPratice": 1, "level": 1})"},
        {kRummy, R"({"isPratice": 0, "level": 1})"},
        {kRummy, R"({"level": 1})"},
        {kRummy, R"({"isPratice": false, "level": 0})"},
        {kRummy, R"({"isPratice": false, "level": 5})"},
        {kTeenPatti, R"({"isPratice": false, "maxChaal": 128})"},
        {kTeenPatti, R"({"isPratice": false, "maxPot": 1024})"},
        {kTeenPatti, "[false]"},
        {kTeenPatti, "{"},
        {0, kCashTier},
    };
    for (const auto& [rule, deserved, asCash, asPractice] : cases) {
        EXPECT_EQ(!listTiers({{.deserved = deserved}}, rule, false).empty(), asCash) << deserved;
        EXPECT_EQ(!listTiers({{.deserved = deserved}}, rule, true).empty(), asPractice) << deserved;
    }
}

TEST(RoomTiers, WriteProductsAsPlainDecimals) {
    const std::tuple<Amount, std::string, std::string> cases[] = {
        {50, "1024", "512"}, {10, "3", "0.3"}, {1, "0.001", "0.00001"}, {2000000000, "1e8", "2000000000000000"}};
    for (const auto& [boot, maxPot, text] : cases) {
        const std::string deserved = R"({"isPratice": false, "maxChaal": 1, "maxPot": )" + maxPot + "}";
        EXPECT_EQ(listTiers({{.dizhu = boot, .deserved = deserved}}, kTeenPatti, false).at(0).cells.back().text, text);
    }
}

class RoomList : public testing::Test {
protected:
    /// Rooms 1 and 3 are for cash.
    static void answer() {
        receive(GameGetGoldGameListMsgAck{
            .gameList = {
                {.roomID = 1, .dizhu = 500, .minLimit = 10000, .playerNum = 5, .deserved = kCashTier},
                {.roomID = 2, .dizhu = 100, .deserved = kPracticeTier},
                {.roomID = 3, .dizhu = 1000, .minLimit = 10001, .deserved = kCashTier},
            }});
    }

    [[nodiscard]] std::vector<Node*> rows() const { return app.get<ListView>("listview").items(); }

    [[nodiscard]] std::vector<std::string> firstRow(std::initializer_list<std::string_view> labels) const {
        std::vector<std::string> texts;
        for (const std::string_view label : labels)
            texts.push_back(rows().at(0)->get<Label>(label).text());
        return texts;
    }

    AppDriver app;
    RecordingConnection link;
};

TEST_F(RoomList, ShowsEachGamesNameStakesAndRules) {
    const std::tuple<int, std::string_view, std::string_view> games[] = {
        {kTeenPatti, "TEEN PATTI", "TeenPattiTitle"},
        {GAME_PLAY_RULE_ZQX_JOKER, "JOKER", "JokerTitle"},
        {GAME_PLAY_RULE_ZQX_AK47, "AK47", "AK47Title"},
        {kRummy, "RUMMY", "RummyTitle"}};
    for (const auto& [rule, name, poster] : games) {
        SCOPED_TRACE(name);
        app.show<RoomTableView>(rule);
        EXPECT_EQ(link.last<GameGetGoldGameListMsg>().gamePlayRule, rule);
        answer();
        EXPECT_EQ(app.text("GameName"), name);
        EXPECT_TRUE(app.shows(poster));
        if (rule == kRummy)
            EXPECT_THAT(firstRow({"Name", "MaxPlayers", "PointValue", "MinEntry"}),
                        ElementsAre("Junior", "5", "5", "400"));
        else
            EXPECT_THAT(firstRow({"Text_boot", "Text_minbuyin", "Text_maxchaal", "Text_maxpot"}),
                        ElementsAre("5", "100", "640", "5120"));

        app.tap("btnRule");
        EXPECT_EQ(app.find<RummyRuleLayer>() != nullptr, rule == kRummy);
        EXPECT_EQ(app.find<TeenPattiRuleLayer>() != nullptr, rule != kRummy);
    }
}

TEST_F(RoomList, OffersTheShopWhereTheBalanceFallsShort) {
    g_gameGlobal->getMyselfInfo().gold = 10000;
    const auto& list = app.show<RoomTableView>(kRummy);
    answer();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_TRUE(rows()[0]->get("btnJoin").visible());
    EXPECT_FALSE(rows()[0]->get("btnAddCash").visible());
    EXPECT_FALSE(rows()[1]->get("btnJoin").visible());

    app.advance();
    app.tap(rows()[1]->get("btnAddCash"));
    ASSERT_NE(app.find<ShopLayer>(), nullptr);
    EXPECT_EQ(app.find<ShopLayer>()->parent(), &list);
}

TEST_F(RoomList, JoinsTheTappedRowAtMostEveryHalfSecond) {
    g_gameGlobal->getMyselfInfo().gold = 20000;
    app.show<RoomTableView>(kTeenPatti);
    answer();
    app.advance();
    const auto join = [this](int row) { app.tapAt(rows().at(row)->get("btnJoin").worldPosition()); };
    join(1);
    join(1);
    app.advance(0.3);
    join(0);
    ASSERT_EQ(link.sent<RequestStartGameMsg>().size(), 1u);
    EXPECT_EQ(link.last<RequestStartGameMsg>().roomID, 3);

    app.advance(0.2);
    join(0);
    EXPECT_EQ(link.last<RequestStartGameMsg>().roomID, 1);
}

TEST_F(RoomList, AsksAgainForEachTypeTapAndOnComingBackFromATable) {
    app.show<RoomTableView>(kRummy);
    answer();
    app.tap("Type_2");
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(app.shows("Type_1/select"));
    EXPECT_TRUE(app.shows("Type_2/select"));
    answer();
    EXPECT_THAT(firstRow({"Name"}), ElementsAre("Practice"));

    director().pushScene(create<Scene>());
    app.advance();
    director().popScene();
    app.advance();
    EXPECT_EQ(link.sent<GameGetGoldGameListMsg>().size(), 3u);
    answer();
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(RoomList, EachOverlayLastsItsOwnEightSecondsAndEndsQuietly) {
    app.show<RoomTableView>(kRummy);
    app.advance(5);
    answer();
    EXPECT_FALSE(app.shows("loading"));

    app.tap("Type_2");
    receive(GetDailySignDayMsgAck{});
    app.advance(7.8);
    EXPECT_TRUE(app.shows("loading"));
    app.advance(0.3);
    EXPECT_FALSE(app.shows("loading"));
    EXPECT_EQ(app.boxText() + app.toast(), "");
}

TEST_F(RoomList, WithoutAGameHasNoRowsAndNoRules) {
    app.show<RoomTableView>();
    answer();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(app.shows("noRecordTips"));
    app.tap("btnRule");
    EXPECT_EQ(app.find<ZoomPopup>(), nullptr);
}

TEST(RoomListOffline, SaysThatItIsEmptyAndLeavesTheWayBackFree) {
    AppDriver app;
    app.show<RoomTableView>(kRummy);
    EXPECT_TRUE(app.shows("noRecordTips"));
    app.tap("Button_Back");
    EXPECT_EQ(app.find<RoomTableView>(), nullptr);
}

} // namespace
} // namespace zq
