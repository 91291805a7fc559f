/*
 * Moves the player between the login, lobby and table scenes and remembers which of them is on
 * show. The scenes are held weakly, so one that has been removed reads as null and the branches
 * here can test for it. A table is pushed over the lobby and popped to get back, while a second
 * table takes the place of the first, so that one pop is always enough. backToLobby tells the
 * server first, then goes through switchLobbyScene, which ends in the state reset that TableState
 * keeps.
 */
#include "app/global/session/SceneFlows.h"

#include "app/global/AudioMgr.h"
#include "app/global/Errands.h"
#include "app/global/GameConstant.h"
#include "app/global/GlobalCache.h"
#include "app/global/LobbyView.h"
#include "app/global/Screens.h"
#include "app/global/TableView.h"
#include "app/global/UserData.h"
#include "app/global/ui/NodeHelpers.h"
#include "app/language/Language.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/network/MsgCache.h"
#include "app/network/login_auto.h"
#include "app/network/login_data.h"
#include "app/popMsg/PopMsg.h"
#include "app/popMsg/PopMsgView.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "host/NativeBridge.h"
#include "host/Restart.h"

namespace zq {
namespace {

// An unknown name is logged and gives null, and the scene on show stays as it is, so callers must
// test the result before they use the view.
ViewBase* runView(std::string_view name) {
    if (auto view = g_screens->create(name))
        return &ViewBase::showWithScene(std::move(view));
    logError("no view is named {}", name);
    return nullptr;
}

} // namespace

void SceneFlows::setLoginScene(Node* scene) {
    loginScene_ = scene;
}

// Null has two causes here: the node has been removed, or it is of a class that does not implement
// LobbyView.
LobbyView* SceneFlows::getLobbyView() const {
    return dynamic_cast<LobbyView*>(lobbyView_.get());
}

void SceneFlows::setLobbyView(Node* view) {
    lobbyView_ = view;
}

void SceneFlows::setGameScene(Scene* scene) {
    gameScene_ = scene;
}

TableView* SceneFlows::getTableView() const {
    return gameScene_ ? gameScene_->child<TableView>(TableView::kNodeName) : nullptr;
}

// Without a table scene, or with one that has no table view, the answer is false.
bool SceneFlows::isPlayingGameMatch() const {
    const TableView* table = getTableView();
    return table && table->curGameModle() == g_gameConstant::MATCH_GAME_MODEL;
}

void SceneFlows::enterLobby() {
    if (ViewBase* lobby = runView(Screens::kLobbyScene)) {
        lobby->setName(LobbyView::kNodeName);
        lobbyView_ = lobby;
    }
}

Scene& SceneFlows::switchGameScene(std::unique_ptr<Scene> scene) {
    // From the lobby to table A the scene is pushed. From A to table B lobbyView_ is null and
    // gameScene_ is set, so B replaces A and the lobby stays directly beneath. Pushing B as well
    // would make a later popScene uncover A.
    if (lobbyView_ || !gameScene_)
        return switchGameScene(director().pushScene(std::move(scene)));
    gameScene_->removeAllChildren();
    return switchGameScene(director().runScene(std::move(scene)));
}

Scene& SceneFlows::switchGameScene(Scene& shown) {
    gameScene_ = shown;
    // This has to be cleared although the lobby may still lie beneath the table: a lobby still
    // registered would make the next table be pushed instead of replacing this one.
    lobbyView_ = nullptr;
    return shown;
}

void SceneFlows::switchLobbyScene() {
    // The reference is emptied before the scene is taken down, so code that runs meanwhile finds
    // no table scene. A second call finds null and pops nothing, which keeps the lobby on the
    // stack.
    if (Scene* scene = std::exchange(gameScene_, nullptr).get()) {
        scene->removeAllChildren();
        director().popScene();
    }
    // Runs even when there was no table scene to pop, so the table's state is reset in either
    // case.
    leaveTable();
}

void SceneFlows::backToLobby(bool notLeaveTable) {
    // While a replay is playing no leave message is sent, but the rest of the way back is the
    // same.
    if (!getIsPlayingGameLog()) {
        PlayerGameOpertaionMsg leave{.opertaionID = g_gameConstant::GAME_OPERTAION_PLAYER_LEFT_TABLE};
        // The seat flag travels in this field: 1 asks the server to keep the seat, 0 gives it up.
        leave.unused0 = notLeaveTable ? 1 : 0;
        sendMsg(leave);
    }
    sendMsg(GetGlobalConfigsMsg{});
    switchLobbyScene();
    g_globalCache->cleanChatRecords();
    forgetTableMessages();
}

void SceneFlows::switchAccount() {
    // Otherwise a new link would sign the old account in again.
    login_data::clearLoginData();
    runView(Screens::kLoginScene);
}

void SceneFlows::reloginToView(bool userModeChanged) {
    // False does not clear the mark; one set by an earlier call stands.
    if (userModeChanged)
        g_UserDataTable->userModeChanged = 1;
    lobbyView_ = nullptr;
    runView(Screens::kLoginScene);
}

void SceneFlows::exitGame() {
    // The app stays open on iOS, so a question still on show is closed and a toast points the
    // player to the Home button instead.
    if (isIos()) {
        if (PopMsgView* question = PopMsgView::checkLayerIsExist(PopType::ConfirmCancel))
            question->close();
        return ShowToastMsg(Language::TIPS_NOTCONTINUEGAME);
    }
    login_auto::stop();
    director().end();
}

void SceneFlows::restartGameApp() {
    constexpr int kShieldZOrder = 100;
    constexpr double kDelay = 0.3;

    // The global can still be null, as disConnect allows for, so it is filled before the
    // connection is closed through it.
    g_longConnect = &LongConn::getInstance();
    g_longConnect->closeLongConn();
    store().setString(kIsRestartKey, "true");
    files().purgeCachedEntries();
    textures().removeUnused();
    // The manager itself goes with the other services: screens use it until they have left the stage.
    if (g_AudioMgrInst)
        g_AudioMgrInst->clearAudioEnv();
    if (Scene* scene = director().runningScene()) {
        // For the 0.3 seconds until the restart this bare node takes the touches meant for the
        // screen below it.
        SwallowTouches(scene->addChild(create<Node>(), kShieldZOrder));
        // Not the scene's own timer: a popup above the shield can still change the scene.
        runLater(kDelay, [] {
            director().popToRootScene();
            AppDelegateReStartGame();
        });
    } else {
        AppDelegateReStartGame();
    }
    // runLater only queues its block, so with a running scene this stops the automatic login
    // before the restart begins.
    login_auto::stop();
}

void SceneFlows::clearPreLoginData() {
    UserData& user = *g_UserDataTable;
    user.unionid = user.nickname = user.machineCode = user.accessToken = user.refreshTokenXL = "";
    user.openid = user.headimgurl = user.xlOpenID = user.cnOpenID = user.mostOneOpenID = "";
    user.sex = 0;

    // The name comes from the store.
    const std::string avatar = files().absolute(user.headImgPng);
    // Nothing is deleted unless isContainedPath accepts the stored name and the file exists. The
    // texture is dropped along with the file, or the old picture could still be drawn from the
    // cache under the same path.
    if (isContainedPath(user.headImgPng) && files().exists(avatar)) {
        files().remove(avatar);
        textures().remove(avatar);
    }
}

void SceneFlows::disConnect() {
    if (g_longConnect)
        g_longConnect->closeCurLongConn();
}

} // namespace zq
