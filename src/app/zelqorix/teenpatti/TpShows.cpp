/*
 * Plays out the contests between hands: a request for a show, its refusal or result, and the
 * settlement that ends the round. A request marks both seats as waiting, and either answer closes
 * the show box. An accepted show normally lends both hands to a result popup, which gives them
 * back. The settlement ends all turns at once, but if such a popup is open it waits for the
 * popup's callback before it reveals hands and pays out the chips.
 */
#include "app/zelqorix/teenpatti/TpGameBaseView.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/network/EventManager.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayerMy.h"
#include "app/zelqorix/teenpatti/utils/TpCards.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "app/zelqorix/teenpatti/widgets/TpGamePkResultLayer.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace zq::teenpatti {
namespace {

using namespace TpConstant;

constexpr int kResultZ = 1;

// Shared by the live request and its replay after a reconnect, so both look the same. The asked
// seat is also given the asker's player info.
void showRequest(TpTablePlayerBase& asker, TpTablePlayerBase& asked) {
    asker.goSelectShow(STATE_SHOW_WAIT_ATTACK);
    asked.goSelectShow(STATE_SHOW_WAIT_DEFENCE, asker.playerInfo());
}

} // namespace

void TpGameBaseView::opReqShowAck(TpTablePlayerBase& asker, TpTablePlayerBase& asked) {
    showRequest(asker, asked);
    asker.postTag(CardStateTag::kSideshow);
}

void TpGameBaseView::opRefuseShowAck(TpTablePlayerBase& asker, TpTablePlayerBase& asked) {
    // Takes both seats out of the waiting states that `showRequest` gave them.
    asker.goSelectShow(STATE_SHOW_NONE);
    asked.goSelectShow(STATE_SHOW_NONE);
    ShowToastMsg(Language::SIDESHOW_REQUEST);
    GlobalEventManager->onEvent(EVENT_CLOSE_SHOW_BOX);
    asked.postTag(CardStateTag::kDeclined);
}

void TpGameBaseView::opAgreeShowAck(TpTablePlayerBase& asker, TpTablePlayerBase& asked,
                                    const PlayerTableOperationMsg& msg) {
    // A `card_value` of 1 means the asker won. The asker's cards come in `handCards`, the asked
    // player's in `beforeCards`.
    const bool askerWon = msg.card_value == 1;
    const TpTablePlayerBase& winner = askerWon ? asker : asked;
    const TpTablePlayerBase& loser = askerWon ? asked : asker;

    asker.goSelectShow(askerWon ? STATE_SHOW_WIN : STATE_SHOW_FAIL, msg.handCards);
    asked.goSelectShow(askerWon ? STATE_SHOW_FAIL : STATE_SHOW_WIN, msg.beforeCards);
    // `playerOperation` ends the turn of the acting seat only, which is the asker, so the asked
    // seat has to be ended here.
    asked.currentRoundEnd();
    asker.currentRoundEnd();
    GlobalEventManager->onEvent(EVENT_CLOSE_SHOW_BOX);

    const bool looksOn = !asker.isLocal() && !asked.isLocal();
    // Under this rule a local player who takes part in the show without having seen the cards gets
    // the hand flipped.
    const bool turnsBlindHand = g_gameGlobal->getCurMainGameRule() == g_gameConstant::GAME_PLAY_RULE_ZQX_AK47 &&
                                !looksOn && !tablePlayerMy_->isseen;
    if (TpHandCardNode* hand = tablePlayerMy_->handcardNode(); hand && turnsBlindHand)
        hand->flip();

    // The limits have forced this show, and the settlement that follows reveals every hand.
    if (gamedata->totalBetNum > gamedata->mostPotTimes && isLunShuMax_)
        return;

    // Each seat lends its hand to the result popup. Faces drawn there hide the See button, which an onlooker gets back.
    const auto lendHand = [this, looksOn](TpTablePlayerBase& seat, const Bytes& cards) {
        seat.isShowCardLayer(false);
        const auto onHandBack = [this, looksOn, &seat] {
            seat.isShowCardLayer(true);
            if (looksOn)
                offerToSee();
        };
        return TpGamePkResultLayer::Contestant{*seat.playerInfo(), cards, seat.handPos(), seat.handScale(), onHandBack};
    };
    // Must come before `lendHand`, because it switches every seat's hand back on and would undo
    // the hiding.
    removeShowResult();
    addChild(create<TpGamePkResultLayer>(lendHand(asker, msg.handCards), lendHand(asked, msg.beforeCards), askerWon),
             kResultZ);
    isLunShuMax_ = false;

    // When the show ends the round, the winner's animation is left out here, as the settlement
    // marks the winners itself.
    const bool endsRound = msg.unused5 == 1;
    if (endsRound)
        asker.postTag(CardStateTag::kShow, winner.isLocal());
    if (loser.isLocal())
        tablePlayerMy_->setOptPanelVisible(false);
    if (!endsRound)
        winner.headImgView().playAnimation(STATE_SHOW_WIN);
}

/// Cuts a result short: the seats get their hands back.
void TpGameBaseView::removeShowResult() {
    if (Node* result = child(TpGamePkResultLayer::NAME))
        result->removeFromParent();
    // All seats are switched back on, so nobody has to remember which two had lent their hands.
    for (const auto& [posState, seat] : gamedata->tablePlayers)
        seat->isShowCardLayer(true);
}

void TpGameBaseView::replayShowRequest(int askerPos) {
    TpTablePlayerBase* asker = TpUtils::playerAt(askerPos);
    // The message names only the asker, and the asked player is the one before. Nothing is
    // replayed unless that is the local player.
    if (!asker || asker->isLocal() || TpUtils::getPreviousPlayer(asker->posState) != tablePlayerMy_)
        return;
    roundEffects_.run({act::delay(0.1), act::call([this, asker] { showRequest(*asker, *tablePlayerMy_); })});
}

void TpGameBaseView::settle(const PlayerPokerGameOverAckMsg& msg) {
    // `qp_` rises even for a winner, so a See button still due from the deal is not offered.
    // `gameOver_` holds back a delayed turn display.
    gameOver_ = qp_ = true;
    gamedata->curOptPosState = -1;
    gamedata->lastBetInfo.reset();
    if (tablePlayerMy_) {
        tablePlayerMy_->setOptPanelVisible(false);
        tablePlayerMy_->closeShowBox();
    }
    // Done before the check for winners, so the turns end even when the message names none.
    for (const auto& [posState, seat] : gamedata->tablePlayers)
        seat->currentRoundEnd();
    if (msg.player0PutoutCards.empty())
        return printLine("ERROR TpGameBaseView MSG_GAME_POKER_GAME_OVER_ACK winNum==0 !!!");

    std::vector<int> winners;
    // This list holds the winners' table positions. The first one without a seat ends the loop.
    for (const int tablePos : msg.player0PutoutCards) {
        TpTablePlayerBase* winner = TpUtils::playerAt(tablePos);
        if (!winner)
            break;
        if (winner->isLocal()) {
            g_AudioMgrInst->playSFX("sound/sound_show_won.mp3");
            g_AudioMgrInst->playSFX("sound/sound_sideshow_youwin.mp3");
        }
        // Kept as `posState`, the key by which `TpUtils::seat` finds the seat again when the chips
        // fly.
        winners.push_back(winner->posState);
    }

    GlobalEventManager->onEvent(EVENT_HIDE_SHOW_BTN_SEE, {.isShow = false});
    updateTotalBetNums(msg.unused0);
    updateGameRound(msg.unused1);
    // Has to follow `updateGameRound`, which may just have raised it.
    isLunShuMax_ = false;

    // The popup may stay open after this call returns, so the callback keeps its own copies of the
    // message and the winners.
    if (auto* result = child<TpGamePkResultLayer>(TpGamePkResultLayer::NAME))
        result->setCallback([this, msg, winners] { showSettlement(msg, winners); });
    else
        showSettlement(msg, winners);
}

void TpGameBaseView::showSettlement(const PlayerPokerGameOverAckMsg& msg, const std::vector<int>& winners) {
    for (const SimplePlayer& record : msg.players) {
        TpTablePlayerBase* seat = TpUtils::playerAt(record.tablePos);
        if (!seat)
            continue;
        const bool won =
            record.tablePos == msg.huPosition || std::ranges::count(msg.player0PutoutCards, record.tablePos) > 0;
        // Read before `goSelectShow`, which may change the seat's state; the choice of banner
        // below still needs the old answer.
        const bool wasPlaying = seat->isPlaying();
        const Bytes hand = TpUtils::handAt({&msg.player0HandCards, &msg.player1HandCards, &msg.player2HandCards,
                                            &msg.player3HandCards, &msg.player4HandCards},
                                           record.tablePos);
        // A player who had dropped out, or whose cards are not in the message, has no hand
        // revealed.
        if (wasPlaying && !hand.empty())
            seat->goSelectShow(won ? STATE_SHOW_WIN : STATE_SHOW_FAIL, hand);
        if (seat->isLocal()) {
            tablePlayerMy_->setGold(record.gold);
            tablePlayerMy_->disableAllBtn();
            if (!won)
                tablePlayerMy_->lostAct();
            else if (wasPlaying)
                tablePlayerMy_->lastWin();
        }
        // After the banner, which would cover it.
        seat->showFraction(record.fan);
    }

    const auto payOut = [this, winners] {
        std::vector<Vec2> heads;
        // The head positions are looked up when the chips fly, so they are current at that moment.
        for (const int posState : winners)
            heads.push_back(TpUtils::seat(posState)->headPos());
        TpUtils::payOutChips(panel_bet_, heads);
    };
    // Waits 0.45 seconds. As the step hangs on `roundEffects_`, a new deal or wait notice that
    // comes sooner cancels the payout.
    roundEffects_.run({act::delay(CHIP_FLY_TIME_BET), act::call(payOut)});
}

} // namespace zq::teenpatti
