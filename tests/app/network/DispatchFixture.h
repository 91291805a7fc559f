/*
 * Sets up an app at its lobby for the dispatch tests, with spies in place of the lobby and the
 * tables. The rig registers the spies' factories, enters the lobby and then passes server messages
 * in through hear(); each spy call adds a word to one shared vector that tests compare with the
 * expected order. It is a plain struct, so it can be a fixture's base or be built afresh for each
 * case.
 */
#pragma once

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/LobbyView.h"
#include "app/global/Screens.h"
#include "app/global/TableView.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq::test {

using Calls = std::vector<std::string>;

struct SpyLobby : ViewBase, LobbyView {
    explicit SpyLobby(Calls* calls) : calls(*calls) {}

    // The dispatch reaches the lobby through this global, so the spy must register itself on
    // entering.
    void onEnter() override { g_gameGlobal->setLobbyView(this); }
    void updatePlayerData() override { calls.push_back("updatePlayerData"); }
    void checkHotUpdate() override { calls.push_back("checkHotUpdate"); }
    void enterGameType(std::optional<int>, std::optional<int>) override { calls.push_back("enterGameType"); }

    Calls& calls;
};

// The overloads of pokerGameStart note different words, so a test can tell which message type was
// dispatched.
struct SpyTable : Node, TableView {
    explicit SpyTable(Calls* calls) : calls(*calls) {}

    void initRoomInfo(const RequestStartGameMsgAck&) override { calls.push_back("initRoomInfo"); }
    void pokerGameStart(const PokerGameStartMsg&) override { calls.push_back("deal"); }
    void pokerGameStart(const GameStartForPaiGowMsg&) override { calls.push_back("paiGow"); }
    void gameStart(const GameStartMsg&) override { calls.push_back("tiles"); }
    void gameOperation(const PlayerGameOpertaionAckMsg&) override { calls.push_back("seat"); }
    void playerOperation(const PlayerTableOperationMsg&) override { calls.push_back("move"); }
    void playerOperationNotify(const PlayerOperationNotifyMsg&) override { calls.push_back("turn"); }
    bool isGameBigResultCanShow() const override { return showsFinalResult; }

    Calls& calls;
    // The answer to isGameBigResultCanShow, which a test may change.
    bool showsFinalResult = false;
};

/// An app at its lobby, whose lobby and tables only note what the dispatch asks of them.
struct DispatchRig {
    explicit DispatchRig(TargetPlatform platform = TargetPlatform::Android, std::string_view settings = "{}")
        : phone(platform), app(settings) {
        // Both factories keep a pointer to this rig, so it must stay at its address while screens
        // can still be created.
        g_screens->add(Screens::kLobbyScene, [this] { return create<SpyLobby>(&calls); });
        g_screens->enterGame = [this](int) { return create<SpyTable>(&calls); };
        g_gameGlobal->enterLobby();
        app.advance();
    }

    void hear(const Message& message) {
        receive(message);
        app.settle();
    }
    // Opens a table through the server's own answer, then forgets the calls this caused so that a
    // test sees only what follows.
    void sitDown() {
        hear(RequestStartGameMsgAck{.MainGamePlayRule = g_gameConstant::GAME_PLAY_RULE_ZQX_RUMMY});
        calls.clear();
    }
    void answerBox(std::string_view button = "confirmBtn") {
        app.tap(button);
        app.settle();
    }
    [[nodiscard]] bool atLobby() { return app.scene().child(LobbyView::kNodeName); }

    // The order matters: the spies refer to calls, which must outlive app, and wire is built last
    // but still before the constructor's body enters the lobby.
    Calls calls;
    ScriptedPhone phone;
    AppDriver app;
    RecordingConnection wire;
};

} // namespace zq::test
