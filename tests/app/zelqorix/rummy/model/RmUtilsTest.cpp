#include "app/zelqorix/rummy/model/RmUtils.h"

#include "app/global/GameConstant.h"
#include "app/msg/TableMsgs.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"

#include <gmock/gmock.h>

namespace zq::rummy {
namespace {

using namespace g_gameConstant;

TEST(RmGameData, ANewGameKeepsTheRoomAndANewTableNothing) {
    AppDriver app;
    Subscription first = openGameData();
    RmGameData->dizhu = 50;
    RmGameData->RemainScore = 3;
    RmGameData->curOptPosState = RmConstant::MY_VID;
    RmGameData->initData();
    EXPECT_EQ(RmGameData->dizhu, 50);
    EXPECT_EQ(RmGameData->RemainScore, 80);
    EXPECT_FALSE(RmUtils::isMyTurn());

    Subscription second = openGameData();
    first.cancel();
    ASSERT_TRUE(RmGameData) << "the old table leaves after the new one is built";
    EXPECT_EQ(RmGameData->dizhu, 1);
    second.cancel();
    EXPECT_FALSE(RmGameData);
}

TEST(RmUtils, OnlyDrawSwitchAndAutoGroupReachTheConnection) {
    AppDriver app;
    RecordingConnection connection;
    EXPECT_EQ(RmUtils::chuCard(5, "1-2").unused5, 0);
    EXPECT_EQ(RmUtils::chuCard(5, "1-2", true).unused5, 1);
    EXPECT_EQ(RmUtils::finishCard(5, "1-2", 95).cardLeftNum, 95);
    RmUtils::declare("1-2");
    RmUtils::drop("1-2");
    RmUtils::moCard(RmUtils::Deck::Open);
    RmUtils::changeTable();
    RmUtils::switchAutoGroup(true);

    std::vector<std::tuple<int, int, int>> sent;
    for (const auto& request : connection.sent<PlayerTableOperationMsg>())
        sent.emplace_back(request.operation, request.unused0, request.opValue);
    EXPECT_EQ(sent,
              (decltype(sent){
                  {RUMMY_GAME_OPERATION_MO, 1, 0}, {RUMMY_GAME_RECHARGE_TABLE, 0, 0}, {RUMMY_GAME_AUTO_DECK, 0, 1}}));
}

} // namespace
} // namespace zq::rummy
