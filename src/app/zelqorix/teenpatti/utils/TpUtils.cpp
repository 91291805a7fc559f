/*
 * Answers questions about the seats of the open table and sends the local player's moves. Lookups
 * go through seat(), which gives null without a table, and the checks above it accept null, so
 * they can be asked at any time. Moves pass through sendMove(), which lets them out only while
 * somebody is in the hand.
 */
#include "app/zelqorix/teenpatti/utils/TpUtils.h"

#include "app/global/GameConstant.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayerBase.h"

namespace zq::teenpatti::TpUtils {
namespace {

using namespace g_gameConstant;
using namespace TpConstant;

bool inHand(const TpTablePlayerBase* player) {
    return checkPlayerExist(player) && player->isPlaying();
}

/// True when something went out.
bool sendMove(const PlayerTableOperationMsg& move) {
    if (isGameGoing())
        return sendMsg(move) > 0;
    ShowToastMsg(Language::GAME_NOTSTART);
    return false;
}

} // namespace

TpTablePlayerBase* seat(int posState) {
    if (!gamedata)
        return nullptr;
    const auto found = gamedata->tablePlayers.find(posState);
    return found == gamedata->tablePlayers.end() ? nullptr : found->second.get();
}

TpTablePlayerBase* playerAt(int tablePos) {
    // Server positions are turned into screen seats first, as tablePlayers is keyed by the latter.
    TpTablePlayerBase* player = seat(KwUtils::seatAtTable(tablePos));
    return checkPlayerExist(player) ? player : nullptr;
}

bool checkPlayerExist(const TpTablePlayerBase* seat) {
    return seat && seat->playerInfo();
}

int getGamingPlayerNum() {
    int count = 0;
    // Screen seats count from 1. Without a table each lookup is null and the sum stays 0, so
    // isGameGoing() is false.
    for (int posState = 1; posState <= MAX_PLAYER_NUM; ++posState)
        count += inHand(seat(posState));
    return count;
}

bool isGameGoing() {
    return getGamingPlayerNum() > 0;
}

TpTablePlayerBase* getPreviousPlayer(int posState) {
    for (int step = 0; step < MAX_PLAYER_NUM; ++step) {
        // Steps down and wraps from 1 to the top. With five seats, a search from 2 tries 1, 5, 4,
        // 3 and at last 2 itself.
        posState = posState > 1 ? posState - 1 : MAX_PLAYER_NUM;
        if (TpTablePlayerBase* player = seat(posState); inHand(player))
            return player;
    }
    return nullptr;
}

bool canMeShow(int posState) {
    const TpTablePlayerBase* asker = seat(posState);
    if (!checkPlayerExist(asker))
        return false;
    // Decided before isseen is looked at, so two blind players may show too.
    if (getGamingPlayerNum() == 2)
        return true;
    const TpTablePlayerBase* previous = getPreviousPlayer(posState);
    return asker->isseen && previous && previous->isseen;
}

bool checkGold(Amount amount) {
    const TpTablePlayerBase* me = seat(MY_VID);
    return checkPlayerExist(me) && me->playerInfo()->gold >= amount;
}

void sendBetMsg(int multiple) {
    // Gives up the turn locally without waiting for the server, but only if the bet went out; a
    // failed send leaves it in place. gamedata is set here, since sendMove() succeeds only after
    // finding a player in it.
    if (sendMove({.operation = TPGAME_OPERATION_BET, .cardLeftNum = multiple}))
        gamedata->curOptPosState = KwUtils::kNoSeat;
}

void sendSeeCard() {
    sendMove({.operation = TPGAME_OPERATION_SEE_CARD});
}

void sendPackMsg() {
    sendMove({.operation = TPGAME_OPERATION_QUIT_CARD});
}

void sendReqShowMsg() {
    sendMove({.operation = TPGAME_OPERATION_REQ_SHOW});
}

void sendAgreeShow() {
    sendMove({.operation = TPGAME_OPERATION_AGREE_SHOW});
}

void sendRefuseShow() {
    sendMove({.operation = TPGAME_OPERATION_REFUSE_SHOW});
}

void sendPreOpt(int operation, int multiple) {
    // The multiple travels in card_value here, while sendBetMsg() puts it in cardLeftNum.
    sendMove({.operation = TPGAME_OPERATION_PRE_OPT, .card_value = multiple, .opValue = operation});
}

void changeTable() {
    // Goes round sendMove(), so it also works between rounds.
    sendMsg(PlayerTableOperationMsg{.operation = TPGAME_OPERATION_RECHARGE_TABLE});
}

} // namespace zq::teenpatti::TpUtils
