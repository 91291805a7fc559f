/*
 * Passes the messages of a running game to the table view and handles those that end the player's
 * stay. routeTablePlay sorts by command: starts go to onStart, moves to onPlay, and commands that
 * it does not list are offered to onGameOperation. Messages can arrive before the view exists, so
 * onStart asks for the table again when there is no game scene, and onPlay saves moves when there
 * is a scene without a view. playOn is visible outside, so a move can also be played on a table
 * that the caller supplies.
 */
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/TableView.h"
#include "app/global/UserData.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/msg/TileGameMsgs.h"
#include "app/msg/legacy/PaiGowMsgs.h"
#include "app/network/FixGlobal.h"
#include "app/network/Link.h"
#include "app/network/dispatch/Branches.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Log.h"
#include "host/NativeBridge.h"

namespace zq::dispatch {
namespace {

using namespace g_gameConstant;

/// Not a room: it asks for the table at which the player already sits.
constexpr int kOwnTableRoom = 2002;

void onStart(const Message& message) {
    if (!g_gameGlobal->getGameScene()) {
        sendMsg(RequestStartGameMsg{.roomID = kOwnTableRoom});
        return;
    }
    TableView* table = g_gameGlobal->getTableView();
    if (!table)
        return;
    // Each kind of start has its own payload type, so the type picks the call. A message that is
    // none of the three is ignored.
    if (const auto* deal = message.as<PokerGameStartMsg>())
        table->pokerGameStart(*deal);
    else if (const auto* paiGow = message.as<GameStartForPaiGowMsg>())
        table->pokerGameStart(*paiGow);
    else if (const auto* tiles = message.as<GameStartMsg>())
        table->gameStart(*tiles);
}

void onPlay(const Message& message) {
    // With a view the move is played at once. With a scene but no view it is saved, and without a
    // scene or during a game log it is dropped.
    if (TableView* table = g_gameGlobal->getTableView())
        playOn(*table, message);
    else if (g_gameGlobal->getGameScene() && !g_gameGlobal->getIsPlayingGameLog())
        services().require(g_fixGlobal).saveNoEnterMsg(message);
}

void onPutOutOfTable() {
    g_gameGlobal->setIsInPaiZhuo(false);
    g_gameGlobal->setVipTableID(std::nullopt);
    // Comes before the new box, which it would otherwise close as well. The seat is given up at
    // once, while the return to the lobby waits for the button.
    CloseAllPopMsgView();
    ShowConfirmBox(Language::GAME_ADMINLEVALROOM,
                   {.confirmFunc = [] { g_gameGlobal->backToLobby(); }, .bCloseBox = true, .closeBtnVisible = true});
}

void onGameOperation(const PlayerGameOpertaionAckMsg& operation) {
    switch (operation.opertaionID) {
    // These three stop here, so the table's gameOperation does not receive them.
    case GAME_OPERTAION_CHANGE_HEAD:
    case GAME_OPERTAION_GEM_EXCHANGE_GOLD:
    case GAME_OPERTAION_GOT_GOLD_AUTO_SAVE: return;
    case GAME_OPERTAION_REJECT_TABLE: return onPutOutOfTable();
    default:
        if (TableView* table = g_gameGlobal->getTableView())
            table->gameOperation(operation);
    }
}

void onPrivateTableClosed() {
    g_gameGlobal->setIsInPaiZhuo(false);
    g_gameGlobal->setVipTableID(std::nullopt);
    g_UserDataTable->lastRoomId.reset();
    g_UserDataTable->realTimeVoiceSwitchOn = true;
    // On Windows the write is left out, so there this handler changes the user record in memory
    // only.
    if (targetPlatform() != TargetPlatform::Windows)
        WriteLocalConfigData();
}

} // namespace

// Tells whether the message was one of the three kinds of move. On false the table has not been
// touched.
bool playOn(TableView& table, const Message& message) {
    if (const auto* notice = message.as<PlayerOperationNotifyMsg>()) {
        table.playerOperationNotify(*notice);
    } else if (const auto* operation = message.as<PlayerTableOperationMsg>()) {
        table.playerOperation(*operation);
    } else if (const auto* extended = message.as<NotifyPlayerOperationExMsg>()) {
        logIgnored("playerOperationEx");
        table.playerOperationEx(*extended);
    } else {
        return false;
    }
    return true;
}

void routeTablePlay(const Message& message) {
    using enum Cmd;
    switch (message.cmd()) {
    case MSG_GAME_START_GAME:
    case MSG_GAME_POKER_START_GAME:
    case MSG_GAME_START_GAME_FOR_PAIGOW: return onStart(message);
    case MSG_GAME_PLAYER_OPERATION_NOTIFY:
    case MSG_NOTIFY_PLAYER_TABLE_OPERATION_EX:
    case MSG_GAME_PLAYER_TABLE_OPERATION: return onPlay(message);
    // The tables take these through listeners of their own.
    case MSG_GAME_GAME_OVER_ACK:
    case MSG_GAME_POKER_GAME_OVER_ACK:
    // Listed so that they do not fall into the default branch; here they only leave a line in the
    // output.
    case MSG_GAME_OVER_FOR_PAIGOW: return printLine(cmdLabel(message.cmd()));
    case MSG_GAME_VIP_ROOM_CLOSE: return onPrivateTableClosed();
    default: return route(message, onGameOperation);
    }
}

} // namespace zq::dispatch
