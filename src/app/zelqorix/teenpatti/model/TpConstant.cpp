/*
 * Builds resource paths by putting a fixed folder before a file name, and turns hand types and
 * game rules into pictures, giving nothing for a code that has none.
 */
#include "app/zelqorix/teenpatti/model/TpConstant.h"

#include "app/global/GameConstant.h"

namespace zq::teenpatti::TpConstant {

using namespace g_gameConstant;

// Ties the number of pictures to the range of codes, so a new hand type without a picture fails to
// compile.
static_assert(GAME_CARD_TYPE.size() == TEENPATTI_CARD_TYPE_SANTIAO - TEENPATTI_CARD_TYPE_UNKNOWN);

std::string csb(std::string_view file) {
    return std::string(CsbPath).append(file);
}

std::string res(std::string_view file) {
    return std::string(ResPath).append(file);
}

std::string pokerRes(std::string_view file) {
    return std::string(PokerResPath).append(file);
}

std::optional<std::string_view> getCardType(int cardType) {
    if (cardType <= TEENPATTI_CARD_TYPE_UNKNOWN || cardType > TEENPATTI_CARD_TYPE_SANTIAO)
        return std::nullopt;
    // Codes count from 1 and the array from 0, so code 1 takes entry 0.
    return GAME_CARD_TYPE[cardType - 1];
}

std::optional<std::string_view> DESK_ICON(int gameRule) {
    switch (gameRule) {
    case GAME_PLAY_RULE_ZQX_TF: return "img_game_tp.png";
    case GAME_PLAY_RULE_ZQX_JOKER: return "img_game_joker.png";
    case GAME_PLAY_RULE_ZQX_AK47: return "img_game_ak.png";
    default: return std::nullopt;
    }
}

} // namespace zq::teenpatti::TpConstant
