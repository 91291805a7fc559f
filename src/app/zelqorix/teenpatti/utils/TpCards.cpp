/*
 * Reads card bytes: tells whether a card is wild under the current rule and splits the hands of a
 * show result.
 */
#include "app/zelqorix/teenpatti/utils/TpCards.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"

#include <algorithm>

namespace zq::teenpatti::TpUtils {

using TpConstant::HAND_CARD_NUM;

bool isLaizi(int card) {
    if (!gamedata)
        return false;
    const bool wholeCards = g_gameGlobal->getCurMainGameRule() == g_gameConstant::GAME_PLAY_RULE_ZQX_JOKER;
    // Outside the joker rule the list is matched by rank, the low four bits, so 43 is looked up as
    // 11 whatever its suit.
    return std::ranges::count(gamedata->laiziList, wholeCards ? card : card % 16) > 0;
}

PkCards parsePkCards(const Bytes& cardsData) {
    PkCards hand;
    if (cardsData.size() != 2 * HAND_CARD_NUM + 1)
        return hand;
    for (int place = 0; place < HAND_CARD_NUM; ++place) {
        // Places 0 to 2 are the dealt cards, 3 is the hand type and 4 to 6 are shown.
        hand.cards.push_back(cardsData[HAND_CARD_NUM + 1 + place]);
        hand.wasWild.push_back(isLaizi(cardsData[place]));
    }
    return hand;
}

Bytes handAt(std::initializer_list<const Bytes*> hands, int tablePos) {
    return tablePos >= 0 && tablePos < std::ssize(hands) ? *hands.begin()[tablePos] : Bytes{};
}

} // namespace zq::teenpatti::TpUtils
