/*
 * Handles the answer to a request to join a table and, if the player got a seat, builds that table
 * on the screen. enterGameRoomResponse sorts answers by result: success runs through onSeated to
 * openTable, some refusals act on the lobby or the scene, and plainRefusal supplies a text for
 * others. openTable depends on its order: the rule is checked before anything is torn down, and
 * the old scene is emptied before the new view is created. The flag behind setIsInPaiZhuo goes up
 * as its last step and comes down in onNotSeated.
 */
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/GameNames.h"
#include "app/global/LobbyView.h"
#include "app/global/Screens.h"
#include "app/global/TableView.h"
#include "app/global/UserData.h"
#include "app/language/FillText.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/network/MsgCache.h"
#include "app/network/dispatch/Branches.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace zq::dispatch {
namespace {

using namespace g_gameConstant;

constexpr int kNotSeated = 1400;
constexpr int kObserver = 1099;

/// The refusals that only tell the player why.
std::optional<std::string> plainRefusal(const RequestStartGameMsgAck& ack) {
    switch (ack.result) {
    case SERVER_IS_MAINTAIN: return std::string(Language::close_vip_server_maintain);
    case WRONG_PASSWORD: return std::string(Language::wrong_password);
    case FANGKIA_NOT_FOUND: return Language::fangka_not_found();
    case VIP_TABLE_IS_FULL: return std::string(Language::vip_table_is_full);
    case VIP_TABLE_IS_GAME_OVER: return std::string(Language::vip_table_is_over);
    case IS_PLAYING_CAN_NOT_ENTER_ROOM: return std::string(Language::is_playing_cannot_enter);
    case TODAY_GAME_RECORD_OUT_LIMIT_IN_ROOM:
    // Both limits share one text, and ack.gold supplies the value that is filled into it.
    case TODAY_GAME_RECORD_OUT_LIMIT_IN_GAME: return fillText(Language::game_record_out_limit, ack.gold);
    case VIP_TABLE_LOCKED: return std::string(Language::club_vip_continue_table_locked);
    // With no text to give, enterGameRoomResponse shows nothing for the result.
    default: return std::nullopt;
    }
}

void refuseForGold(std::string_view text) {
    // The scene is looked up when the button is pressed, not when the box opens. A player who has
    // reached the lobby by then is left alone.
    const auto leaveTable = [] {
        if (g_gameGlobal->getGameScene())
            g_gameGlobal->backToLobby();
    };
    ShowConfirmBox(text, {.confirmFunc = leaveTable, .bCloseBox = true, .closeBtnVisible = true});
}

void onNotSeated() {
    g_gameGlobal->setIsInPaiZhuo(false);
    const TableView* table = g_gameGlobal->getTableView();
    // Two cases keep the scene although the seat is gone: a table that can still show its big
    // result, and a game log that is running. Going back to the lobby would take either off the
    // screen.
    const bool stays = (table && table->isGameBigResultCanShow()) || g_gameGlobal->getIsPlayingGameLog();
    if (g_gameGlobal->getGameScene() && !stays)
        g_gameGlobal->backToLobby();
}

void onPrivateRoomAllowed() {
    g_UserDataTable->gameEmojCount = 0;
    WriteLocalConfigData();
    if (LobbyView* lobby = g_gameGlobal->getLobbyView())
        lobby->enterGameType();
}

void announceAgentTable() {
    const auto openAgentPage = [] {
        logIgnored("touxiangTouchEvent");
        if (LobbyView* lobby = g_gameGlobal->getLobbyView())
            lobby->touxiangTouchEvent("代开房");
    };
    ShowConfirmBox("代开房创建成功！", {.confirmFunc = openAgentPage, .bCloseBox = true});
}

/// Needs no guard against a second finger: the engine follows one touch at a time.
Scene& showEmptyTableScene() {
    Scene* scene = g_gameGlobal->getGameScene();
    if (!scene)
        return g_gameGlobal->switchGameScene(create<Scene>());
    // Takes the former table view out of the reused scene, so that a search by
    // TableView::kNodeName can find only the view that openTable adds next.
    scene->removeAllChildren();
    return g_gameGlobal->switchGameScene(*scene);
}

void openTable(const RequestStartGameMsgAck& ack) {
    // Asked first, because the former table must be gone before the new one is built.
    if (!getPlayRuleName(ack.MainGamePlayRule))
        return ShowToastMsg(Language::game_room_error);

    forgetTableMessages();
    // These values are set before enterGame creates the view, so that code which runs during its
    // creation already finds those of the new table.
    g_gameGlobal->setIsPlayingGameLog(false);
    g_gameGlobal->setCurMainGameRule(ack.newPlayWay);
    g_gameGlobal->setMaxPlayerNum(ack.unused1);
    g_gameGlobal->setFangFeiJunTan(ack.unused2);
    g_gameGlobal->setGameType(ack.unused4);
    CloseAllPopMsgView();

    Scene& scene = showEmptyTableScene();
    auto view = g_screens->enterGame(ack.MainGamePlayRule);
    // The plain pointer is taken before the view is moved into the scene. It stays valid
    // afterwards, because only the ownership moves and not the object. If there is no view, or one
    // of another type, the player goes to the lobby before initRoomInfo and the flag are reached.
    auto* table = dynamic_cast<TableView*>(view.get());
    if (!table)
        return g_gameGlobal->switchLobbyScene();
    // Other code finds the table by this name, for example currentTable in the notices.
    scene.addChild(std::move(view)).setName(TableView::kNodeName);
    table->initRoomInfo(ack);
    g_gameGlobal->setIsInPaiZhuo(true);
}

void onSeated(const RequestStartGameMsgAck& ack) {
    // Only for a table number of 0 is the gold in the answer copied into the player's own record,
    // and the lobby, if there is one, redrawn with it.
    if (ack.vipTableID == 0) {
        g_gameGlobal->getMyselfInfo().gold = ack.gold;
        if (LobbyView* lobby = g_gameGlobal->getLobbyView())
            lobby->updatePlayerData();
    }
    // The flag decides what is opened. An agent table only brings up a box, a club table brings up
    // nothing here, and any other value opens the table itself.
    if (ack.unused0 == AGENT_TABLE_FLAG)
        announceAgentTable();
    else if (ack.unused0 != CLUB_TABLE_FLAG)
        openTable(ack);
}

void enterGameRoomResponse(const RequestStartGameMsgAck& ack) {
    logInfo("join answer with result {}", ack.result);
    switch (ack.result) {
    case CMD_EXE_OK: return onSeated(ack);
    case kNotSeated: return onNotSeated();
    case kObserver: return ShowToastMsg(Language::GAME_OBSERVER);
    case CAN_ENTER_VIP_ROOM: return onPrivateRoomAllowed();
    case GOLD_LOW_THAN_MIN_LIMIT: return refuseForGold(Language::gold_low);
    case GOLD_HIGH_THAN_MAX_LIMIT: return refuseForGold(Language::gold_over_max);
    case VIP_TABLE_NOT_FOUND:
        ShowConfirmBox(Language::room_id_wrong,
                       {.confirmFunc = [] { g_gameGlobal->backToLobby(); }, .bCloseBox = true});
        return;
    default:
        if (const auto text = plainRefusal(ack))
            ShowConfirmBox(*text);
    }
}

} // namespace

void routeTableEntry(const Message& message) {
    route(message, enterGameRoomResponse);
}

} // namespace zq::dispatch
