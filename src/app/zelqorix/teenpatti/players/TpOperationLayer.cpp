/*
 * Drives two rows of four buttons, one that makes a move at once and one that pre-selects it. Each
 * Move ties an operation to its button in both rows, so pricing, greying and clicks all loop over
 * the same array. updateBetValue stores the two bet prices that the affordability checks and the
 * coin labels share. enableAllBtn does not refresh them, and disableAllBtn sets them back to the
 * blind prices, so a seen player's prices must be set again before the buttons are enabled.
 */
#include "app/zelqorix/teenpatti/players/TpOperationLayer.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayerBase.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

namespace zq::teenpatti {
namespace {

using namespace g_gameConstant;
using namespace TpConstant;

constexpr int kDimmed = 120;

// The result becomes part of an image file name in fillButton, so its spelling and capitals count.
std::string_view caption(int operation, bool seen) {
    switch (operation) {
    case TPGAME_OPERATION_BET: return seen ? "chaal" : "Blind";
    case TPGAME_OPERATION_REQ_SHOW: return TpUtils::getGamingPlayerNum() <= 2 ? "Show" : "Side_Show";
    default: return "Pack";
    }
}

void fillButton(Button& button, std::string_view caption, bool enabled) {
    button.setEnabled(enabled);
    // The caption has a picture for each state, so it is swapped while the other parts are dimmed.
    button.get<Sprite>("img").setImage(res(fmt::format("txt_game_{}_{}.png", caption, enabled ? 2 : 1)));
    for (Node* part : button.children())
        if (part->name() != "img")
            part->setOpacity(enabled ? 255 : kDimmed);
    // The box is optional here, and a tick must not stay on a move that is no longer possible.
    if (auto* box = button.find<CheckBox>("cbox"); box && !enabled)
        box->setChecked(false);
}

} // namespace

TpOperationLayer::TpOperationLayer(const TpTablePlayerBase& playerMy)
    : baseLayer(RESOURCE_FILENAME),
      playerMy_(playerMy),
      moves_{bind("btn_pack", TPGAME_OPERATION_QUIT_CARD), bind("btn_bet1", TPGAME_OPERATION_BET, 1),
             bind("btn_bet2", TPGAME_OPERATION_BET, 2), bind("btn_show", TPGAME_OPERATION_REQ_SHOW)} {}

// Both panels name their buttons alike, so one name finds the pair.
TpOperationLayer::Move TpOperationLayer::bind(std::string_view name, int operation, int times) const {
    return {operation, times, get("panel_main").get<Button>(name), get("panel_choice").get<Button>(name)};
}

void TpOperationLayer::onCreate() {
    for (const Move& move : moves_) {
        // The captured reference is to the element of moves_, not to the loop variable, so it
        // stays valid as long as the layer does.
        move.action.onClick([this, &move] { btnEvent(move); });
        move.choice.onClick([&move] { btnEventChoice(move); });
    }
    disableAllBtn();
}

void TpOperationLayer::updateBetValue(bool seen) {
    const auto& lastBet = gamedata->lastBetInfo;
    const Amount base = (lastBet && lastBet->betBase > 0 ? lastBet->betBase : gamedata->dizhu) * (seen ? 2 : 1);
    const Amount limit = gamedata->mostBetTimes;
    for (const Move& move : moves_) {
        if (move.operation != TPGAME_OPERATION_BET)
            continue;
        // A double over the limit is priced at twice the limit, which allowed() then refuses. With
        // base 80 and limit 100, the single bet is 80 and the double 200; with base 120 they are
        // 100 and 200.
        const Amount amount = (base * move.times > limit ? limit : base) * move.times;
        betValues_.at(move.times - 1) = amount;
        for (const Button* button : {&move.action, &move.choice})
            button->get<Label>("atxt_coin").setText(TransformGold(amount));
    }
}

bool TpOperationLayer::allowed(const Move& move) const {
    if (move.operation == TPGAME_OPERATION_REQ_SHOW)
        return TpUtils::canMeShow(MY_VID);
    // Pack must leave here: its times is 0, and betValue would index the array with -1.
    if (move.operation != TPGAME_OPERATION_BET)
        return true;
    const Amount amount = betValue(move.times);
    const bool affordable =
        gamedata->isPratice ? TpUtils::checkGold(amount) : g_gameGlobal->getMyselfInfo().gold >= amount;
    // A single bet needs no limit check, since updateBetValue has capped it.
    return affordable && (move.times == 1 || amount <= gamedata->mostBetTimes);
}

void TpOperationLayer::showRow(bool actions) {
    get("panel_main").setVisible(actions);
    get("panel_choice").setVisible(!actions);
}

void TpOperationLayer::enableAllBtn(bool myTurn, bool seen) {
    // A player who is neither on turn nor still playing gets the action row, with every button
    // disabled.
    const bool waits = !myTurn && playerMy_.isPlaying();
    showRow(!waits);
    for (const Move& move : moves_)
        fillButton(waits ? move.choice : move.action, caption(move.operation, seen),
                   (myTurn || waits) && allowed(move));
}

void TpOperationLayer::disableAllBtn() {
    updateBetValue(false);
    showRow(true);
    for (const Move& move : moves_)
        for (Button* button : {&move.action, &move.choice})
            fillButton(*button, caption(move.operation, false), false);
}

void TpOperationLayer::ResetCb() {
    for (const Move& move : moves_)
        move.choice.get<CheckBox>("cbox").setChecked(false);
}

void TpOperationLayer::setCbState(int operation, int multiple) {
    // Pack and show are bound with times 0, so the multiple is dropped for them or they would
    // never match.
    const int times = operation == TPGAME_OPERATION_BET ? multiple : 0;
    for (const Move& move : moves_)
        move.choice.get<CheckBox>("cbox").setChecked(move.operation == operation && move.times == times);
}

void TpOperationLayer::btnEvent(const Move& move) {
    if (!TpUtils::checkPlayerExist(&playerMy_))
        return;
    // A show costs a single bet.
    if (move.operation != TPGAME_OPERATION_QUIT_CARD && !TpUtils::checkGold(betValue(std::max(move.times, 1))))
        return ShowToastMsg(Language::COINS_NOTENOUGH);

    ResetCb();
    switch (move.operation) {
    case TPGAME_OPERATION_BET: return TpUtils::sendBetMsg(move.times);
    case TPGAME_OPERATION_REQ_SHOW: return TpUtils::sendReqShowMsg();
    default: return TpUtils::sendPackMsg();
    }
}

void TpOperationLayer::btnEventChoice(const Move& move) {
    // A pre-select makes no sense once the turn has come, so a late click is dropped.
    if (gamedata->curOptPosState != MY_VID)
        TpUtils::sendPreOpt(move.operation, move.times);
}

} // namespace zq::teenpatti
