/*
 * Applies the rules to the shared table record and prepares the local player's moves. Drawing,
 * changing tables and switching automatic grouping are sent at once, while discard, finish,
 * declare and drop come back as a message for the caller. melds reads the record on each call, so
 * its answer changes once the cut card is shown.
 */
#include "app/zelqorix/rummy/model/RmUtils.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "app/zelqorix/rummy/model/AutoGroup.h"
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"

namespace zq::rummy::RmUtils {

using namespace g_gameConstant;

Melds melds() {
    return Melds(RmGameData && RmGameData->WildCheck ? RmGameData->WildValue : 0);
}

void groupHandCardsAuto() {
    // Needs an open table, unlike melds and isMyTurn, which test for the record first. Replaces
    // the former GroupData.
    RmGameData->GroupData = autoGroup(melds(), RmGameData->CardsData);
}

bool checkPlayerExist(const RmTablePlayerBase* seat) {
    return seat && !seat->removed() && seat->hasPlayer();
}

bool isMyTurn() {
    return RmGameData && RmGameData->curOptPosState == RmConstant::MY_VID;
}

void playEffect(std::string_view sound) {
    if (g_AudioMgrInst)
        g_AudioMgrInst->playSFX(sound);
}

void moCard(Deck zone) {
    PlayerTableOperationMsg request{.operation = RUMMY_GAME_OPERATION_MO};
    // The deck travels as its enum value, 0 for closed and 1 for open, so the order of Deck is
    // part of the message.
    request.unused0 = static_cast<int>(zone);
    sendMsg(request);
}

void changeTable() {
    sendMsg(PlayerTableOperationMsg{.operation = RUMMY_GAME_RECHARGE_TABLE});
}

void switchAutoGroup(bool on) {
    sendMsg(PlayerTableOperationMsg{.operation = RUMMY_GAME_AUTO_DECK, .opValue = on});
}

PlayerTableOperationMsg chuCard(Card card, const std::string& handLinkCards, bool immediate) {
    // Announces the discard before the caller has the request in hand, so call this once for each
    // real discard.
    postEvent(RmConstant::EVENT_IMMEDIATELY_FINISH12, {card, handLinkCards, immediate});
    PlayerTableOperationMsg request{
        .operation = RUMMY_GAME_OPERATION_CHU, .card_value = card, .handLinkCards = handLinkCards};
    request.unused5 = immediate;
    return request;
}

PlayerTableOperationMsg finishCard(Card card, const std::string& handLinkCards, int points, bool immediate) {
    // Posts no event, unlike chuCard. The points travel in cardLeftNum.
    PlayerTableOperationMsg request{.operation = RUMMY_GAME_OPERATION_FINISH,
                                    .card_value = card,
                                    .cardLeftNum = points,
                                    .handLinkCards = handLinkCards};
    request.unused5 = immediate;
    return request;
}

PlayerTableOperationMsg declare(const std::string& handLinkCards) {
    return {.operation = RUMMY_GAME_OPERATION_DECLARE, .handLinkCards = handLinkCards};
}

PlayerTableOperationMsg drop(const std::string& handLinkCards) {
    return {.operation = RUMMY_GAME_OPERATION_DROP, .handLinkCards = handLinkCards};
}

bool moveCard(const std::string& handLinkCards) {
    // exchange stores the new text and yields the old one. A new "1-2=3" gives true and its repeat
    // false, while an empty text gives true each time.
    return std::exchange(RmGameData->lastMovedGroup, handLinkCards) != handLinkCards || handLinkCards.empty();
}

} // namespace zq::rummy::RmUtils
