/*
 * Asks for confirmation before leaving a table, and lets the state in RmGameData->CurState decide
 * whether switching goes ahead or only shows a toast.
 */
#include "app/zelqorix/rummy/table/RmTableExits.h"

#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/rummy/model/RmUtils.h"

namespace zq::rummy {

void askToLeaveTable() {
    const auto leave = [] {
        g_gameGlobal->setIsInPaiZhuo(false);
        // With a game scene there is a table to go back from; without one the lobby is entered
        // afresh.
        if (g_gameGlobal->getGameScene())
            g_gameGlobal->backToLobby();
        else
            g_gameGlobal->enterLobby();
    };
    ShowConfirmCancelBox(Language::TIPS_RUMMY_LEAVE_2, {.confirmFunc = leave, .bCloseBox = true});
}

void switchTable() {
    if (RmGameData->CurState == RmConstant::STATE_WAIT || RmGameData->CurState == RmConstant::STATE_DROPED)
        RmUtils::changeTable();
    else
        ShowToastMsg(Language::TIPS_RUMMY_CANNOT_CHANGE);
}

} // namespace zq::rummy
