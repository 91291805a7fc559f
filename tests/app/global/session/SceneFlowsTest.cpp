#include "app/global/GameConstant.h"
#include "app/global/GlobalCache.h"
#include "app/global/TableRequests.h"
#include "app/global/UserData.h"
#include "app/global/session/StandIns.h"
#include "app/login/LoginScene.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/network/MsgCache.h"
#include "app/network/login_data.h"
#include "app/popMsg/PopMsg.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

struct SceneFlow : testing::Test {
    AppDriver app;
    // Declared after app, since showing the lobby needs the app, and before session, so each test
    // starts with the lobby on screen.
    BareLobby& lobby = app.show<BareLobby>();
    GameGlobal& session = *g_gameGlobal;
};

TEST_F(SceneFlow, ATableCoversTheLobbyAndReplacesAnotherTable) {
    // Weak shows whether the table still exists. Sitting down a second time must destroy the first
    // table and leave two scenes, the lobby below and one table above, rather than stacking a
    // third.
    const Weak first(sitAtBareTable());
    EXPECT_EQ(session.getLobbyView(), nullptr);
    const BareTable& second = sitAtBareTable();
    EXPECT_FALSE(first);
    EXPECT_EQ(session.getTableView(), &second);
    EXPECT_EQ(director().sceneCount(), 2u);

    session.switchLobbyScene();
    app.advance();
    // The same lobby object returns; it was covered, not rebuilt.
    EXPECT_EQ(session.getLobbyView(), &lobby);
    EXPECT_EQ(session.getGameScene(), nullptr);
}

TEST_F(SceneFlow, ALobbyThatHasGoneIsNotHandedOut) {
    app.show<Node>();
    EXPECT_EQ(session.getLobbyView(), nullptr);
}

TEST_F(SceneFlow, LeavingTellsTheServerAndForgetsTheTable) {
    RecordingConnection server;
    sitAtBareTable();
    // Fills everything that belongs to one table, so that a value left over after backToLobby
    // would show up below.
    session.setIsInPaiZhuo(true);
    session.setMaxPlayerNum(5);
    session.setFangFeiJunTan(1);
    session.setCurrentLaiziList({7});
    session.setCurrentHuaList({8});
    g_globalCache->addChatRecord(1);
    g_msgCache->addOneMsg(PokerGameStartMsg{});

    session.backToLobby(true);
    // The order counts: the server hears that the player leaves before it is asked for the
    // configuration again.
    EXPECT_THAT(server.commands(), ElementsAre(Cmd::MSG_GAME_GAME_OPERTAION, Cmd::MSG_GET_GLOBAL_CONFIGS));
    EXPECT_EQ(server.last<PlayerGameOpertaionMsg>().opertaionID, g_gameConstant::GAME_OPERTAION_PLAYER_LEFT_TABLE);
    EXPECT_EQ(server.last<PlayerGameOpertaionMsg>().unused0, 1);
    EXPECT_EQ(director().sceneCount(), 1u);
    EXPECT_FALSE(session.getIsInPaiZhuo() || session.isLaiZi(7) || session.isHuaCard(8));
    EXPECT_EQ(session.getMaxPlayerNum() + session.getFangFeiJunTan(), 0);
    EXPECT_TRUE(g_globalCache->getChatRecords()->empty());
    EXPECT_FALSE(g_msgCache->getMsgByCmd(Cmd::MSG_GAME_POKER_START_GAME));

    server.clear();
    session.setIsPlayingGameLog(true);
    session.backToLobby();
    EXPECT_THAT(server.commands(), ElementsAre(Cmd::MSG_GET_GLOBAL_CONFIGS)) << "a replay has no seat to give up";
}

TEST_F(SceneFlow, WithoutAConnectionTheOtherStepsStillRun) {
    sitAtBareTable();
    ShowConfirmBox("open");
    // There is nobody to send to, yet the open box must still be closed.
    closeVipRoom();
    EXPECT_EQ(app.boxText(), "");
    dismiss(3);
    GameGlobal::disConnect();
    session.backToLobby();
    EXPECT_TRUE(app.find<BareLobby>());
}

TEST_F(SceneFlow, PrivateTableRequestsCarryTheirValues) {
    RecordingConnection server;
    // Only 2 and 3 are passed on as given; other values, here 0 and 5, are sent as 1.
    for (const auto& [given, sent] : {std::pair{2, 2}, {3, 3}, {0, 1}, {5, 1}}) {
        closeVipRoom(given);
        EXPECT_EQ(server.last<PlayerTableOperationMsg>().opValue, sent);
    }
    dismiss(77);
    // Dismissing a table travels as a purchase request whose item is the dismiss command, with the
    // table number in unused0.
    EXPECT_EQ(server.last<RequestBuyDaoJu>().itemID, g_gameConstant::AGENT_CMD_DISSMISS_TABLE);
    EXPECT_EQ(server.last<RequestBuyDaoJu>().unused0, 77);
}

TEST_F(SceneFlow, LogoutForgetsTheLoginThatAReconnectWouldRepeat) {
    login_data::setLoginData({.account = "asha"});
    session.switchAccount();
    EXPECT_EQ(login_data::getLoginData(), nullptr);
    EXPECT_TRUE(app.find<LoginScene>());
}

TEST_F(SceneFlow, AReloginMarksTheChangedMode) {
    session.reloginToView(true);
    EXPECT_EQ(g_UserDataTable->userModeChanged, 1);
    EXPECT_EQ(session.getLobbyView(), nullptr);
    EXPECT_TRUE(app.find<LoginScene>());
}

} // namespace
} // namespace zq
