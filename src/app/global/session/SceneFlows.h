#pragma once

#include "app/global/session/TableState.h"
#include "engine/scene/Weak.h"

namespace zq {

class AppBase;
class LobbyView;
class Node;
class Scene;
class TableView;

/// The part of `GameGlobal` that moves the player between login, lobby and table.
/// A scene or view that has been removed reads as null.
class SceneFlows : public TableState {
public:
    [[nodiscard]] AppBase* getMyAppInstance() const { return app_; }
    void setMyAppInstance(AppBase* app) { app_ = app; }

    [[nodiscard]] Node* getLoginScene() const { return loginScene_.get(); }
    void setLoginScene(Node* scene);
    [[nodiscard]] LobbyView* getLobbyView() const;
    /// A node that implements `LobbyView`, or null.
    void setLobbyView(Node* view);
    [[nodiscard]] Scene* getGameScene() const { return gameScene_.get(); }
    void setGameScene(Scene* scene);
    /// The view in the registered table scene.
    [[nodiscard]] TableView* getTableView() const;
    [[nodiscard]] bool isPlayingGameMatch() const;

    /// Runs a new scene with a new lobby, and registers that.
    void enterLobby();
    /// Shows a new table scene over the lobby, or in place of the former table, and registers it.
    Scene& switchGameScene(std::unique_ptr<Scene> scene);
    /// Keeps a scene that is already shown as the table scene.
    Scene& switchGameScene(Scene& shown);
    /// Pops the table scene and forgets the table, without a word to the server.
    void switchLobbyScene();
    /// Leaves the table; with `notLeaveTable` the server keeps the seat.
    void backToLobby(bool notLeaveTable = false);

    /// Logs out and shows the login scene.
    void switchAccount();
    void reloginToView(bool userModeChanged = false);

    /// Ends the app, except on iOS, which does not allow that.
    static void exitGame();
    static void restartGameApp();
    /// Forgets the identity and the avatar of the last sign-in.
    static void clearPreLoginData();
    /// Drops the socket and connects again.
    static void disConnect();

private:
    AppBase* app_ = nullptr;
    Weak<Node> loginScene_;
    Weak<Node> lobbyView_;
    Weak<Scene> gameScene_;
};

} // namespace zq
