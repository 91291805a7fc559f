/*
 * Provides a lobby and a table with empty handlers, so scene changes can be tested without the
 * real views. The lobby registers itself with the session on entering, and sitAtBareTable() puts a
 * table into a new game scene.
 */
#pragma once

#include "app/global/GameGlobal.h"
#include "app/global/LobbyView.h"
#include "app/global/TableView.h"
#include "engine/scene/Director.h"

namespace zq {

/// As much of a lobby and of a table as the scene flows know.
struct BareLobby : Node, LobbyView {
    void onEnter() override { g_gameGlobal->setLobbyView(this); }
    void updatePlayerData() override {}
    void checkHotUpdate() override {}
    void enterGameType(std::optional<int>, std::optional<int>) override {}
};

struct BareTable : Node, TableView {
    std::optional<int> mode;

    void initRoomInfo(const RequestStartGameMsgAck&) override {}
    void pokerGameStart(const PokerGameStartMsg&) override {}
    void gameOperation(const PlayerGameOpertaionAckMsg&) override {}
    void playerOperation(const PlayerTableOperationMsg&) override {}
    void playerOperationNotify(const PlayerOperationNotifyMsg&) override {}
    [[nodiscard]] std::optional<int> curGameModle() const override { return mode; }
};

inline BareTable& sitAtBareTable() {
    auto& table = g_gameGlobal->switchGameScene(create<Scene>()).add<BareTable>();
    // The table carries the node name that TableView defines for it.
    table.setName(TableView::kNodeName);
    // Completes the scene change, so a previous table is already gone when this returns.
    director().finishFrame();
    return table;
}

} // namespace zq
