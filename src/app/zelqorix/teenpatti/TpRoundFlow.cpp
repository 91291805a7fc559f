/*
 * Turns the server's messages about a round into seat state, labels and animation: the wait before
 * a deal, the deal, each turn and each action. Facts that several steps share, such as whose turn
 * it is, the last bet and the pot, go into `gamedata` before the widgets are refreshed. Delayed
 * steps and flying cards hang on `roundEffects_`, and both the wait notice and the deal call
 * `cleanUI` before they build anything, so nothing left from an earlier round lands on the new
 * table. The flags `gameOver_` and `qp_` hold back delayed steps that come due after the
 * settlement or a fold.
 */
#include "app/zelqorix/teenpatti/TpGameBaseView.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/popMsg/PopMsg.h"
#include "app/widgets/Countdown.h"
#include "app/zelqorix/common/GamePlayerLayer.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/teenpatti/players/TpTablePlayerMy.h"
#include "app/zelqorix/teenpatti/utils/TpCards.h"
#include "app/zelqorix/teenpatti/utils/TpChips.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "app/zelqorix/teenpatti/widgets/TpHandCardNode.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <fmt/format.h>

namespace zq::teenpatti {
namespace {

using namespace g_gameConstant;
using namespace TpConstant;
using KwUtils::seatAtTable;

/// The lists of a message may be shorter than its list of players.
template <class T>
T entryOf(const std::vector<T>& list, std::size_t index) {
    // A missing entry reads as the type's zero value: past the end of `bombList` a seat counts as
    // not having seen, and past the end of `totalBetList` its last bet is 0.
    return index < list.size() ? list[index] : T{};
}

std::optional<BetInfo> lastBetOf(const PokerGameStartMsg& msg) {
    // The last bet travels packed as table position, type, amount, multiplier and base. {3, 1,
    // 200, 2, 100} gives type 1, amount 200, multiplier 2 and base 100, by the player at table
    // position 3. With fewer than five entries there is no last bet.
    const std::vector<int>& bet = msg.playersCardsNum;
    if (bet.size() < 5)
        return std::nullopt;
    return BetInfo{
        .betNum = bet[2], .betType = bet[1], .mulTimes = bet[3], .posState = seatAtTable(bet[0]), .betBase = bet[4]};
}

} // namespace

void TpGameBaseView::playerOperationNotify(const PlayerOperationNotifyMsg& msg) {
    // The first two codes are compared whole. What is left counts as a turn when all the tip bits
    // are set, whatever other bits come with them.
    if (msg.operation == MAHJONG_OPERTAION_GAME_OVER)
        leaveTable();
    else if (msg.operation == TPGAME_OPERATION_WAIT_TO_TIME)
        goScheduleCountToStart(msg.chi_flag == 1, msg.cardLeftNum);
    else if ((msg.operation & MAHJONG_OPERTAION_TIP) == MAHJONG_OPERTAION_TIP)
        showTurn(msg);
}

void TpGameBaseView::goScheduleCountToStart(bool counting, int milliseconds) {
    // This also cancels a countdown still running, so a second notice starts from a cleared table
    // and a stopped clock.
    cleanUI();
    auto& digits = gameCdBg_.get<Label>("txt_tips");
    gameCdBg_.setVisible(true);
    gameCdBg_.get("waitForBg").setVisible(!counting);
    gameCdBg_.get("djsBg").setVisible(counting);
    digits.setVisible(counting);
    if (!counting)
        return;

    // Fractions of a second are dropped, so 3999 milliseconds count down from 3, and a negative
    // time counts as 0.
    schedule_waitstart_ = countDown(
        *this, std::max(0, milliseconds / 1000), [&digits](int seconds) { digits.setText(std::to_string(seconds)); },
        [this] { gameCdBg_.setVisible(false); });
}

void TpGameBaseView::showTurn(const PlayerOperationNotifyMsg& msg) {
    const int acting = seatAtTable(msg.player_table_pos);
    gamedata->curOptPosState = acting;
    // For a turn, `unused0` carries the packed round counter and `unused3` the part of the turn's
    // time already used.
    updateGameRound(msg.unused0);
    const auto startRing = [this, acting, elapsed = msg.unused3] {
        // The settlement may arrive within the 0.1 second delay. It does not clear pending steps,
        // so without this check a finished round would start a turn again.
        if (gameOver_)
            return;
        for (const auto& [posState, seat] : gamedata->tablePlayers) {
            if (!seat->playerInfo())
                continue;
            // Every seated player is told, not just the acting one, so the seat whose turn has
            // passed hears of it too.
            seat->respondTip(posState == acting, gamedata->operationTime, elapsed);
            if (posState == acting)
                seat->hideAmount();
        }
    };
    roundEffects_.run({act::delay(0.1), act::call(startRing)});
}

void TpGameBaseView::pokerGameStart(const PokerGameStartMsg& msg) {
    // The message describes the whole round, and no wait notice need have come before it.
    removeShowResult();
    // Has to come before `dealSeat`, since it clears the seats that `dealSeat` fills.
    cleanUI();
    gameCdBg_.setVisible(false);
    // Lowered before the counter is read, because `updateGameRound` may raise `isLunShuMax_` again
    // at once for a round that is already near its end.
    isLunShuMax_ = gameOver_ = qp_ = false;
    updateGameRound(msg.chuCardPlayerIndex);
    g_gameGlobal->setIsPlayingGameLog(false);
    // The seats are dealt and the buttons set through the local seat, so nothing below can run
    // without it.
    if (!tablePlayerMy_)
        return;

    // The turn and its length have to be stored first: `dealSeat` reads both when it starts the
    // turn display.
    gamedata->curOptPosState = seatAtTable(msg.currentOpPlayerPos);
    gamedata->lastBetInfo = lastBetOf(msg);
    gamedata->operationTime = msg.playerOperationTime;
    gamedata->laiziList = msg.LaiZiList;
    for (std::size_t entry = 0; entry < msg.playersPos.size(); ++entry)
        dealSeat(msg, entry);

    // Only now is it known who plays and who has seen.
    tablePlayerMy_->setOptPanelVisible(true);
    tablePlayerMy_->resetPreOpt();
    tablePlayerMy_->updateBetValue();
    tablePlayerMy_->resetOptBtns();

    // A recovered round is already under way, so its cards appear without the deal animation. A
    // nonzero `unused4` is then the table position of a player whose show request is still waiting
    // for an answer.
    if (msg.isRecover != 1)
        handOutCardAni(msg.playersPos);
    else if (msg.unused4 != 0)
        replayShowRequest(msg.unused4);
    if (const TpTablePlayerBase* dealer = TpUtils::playerAt(msg.dealerPos))
        dealer->headImgView().dealerVisible(true);
    // Stores the pot as well as showing it, and `reconnectTotalBetChip` builds its chips from the
    // stored value, so the order matters.
    updateTotalBetNums(msg.quanNum);
    reconnectTotalBetChip();
}

// `entry` counts along `playersPos` and the lists that run parallel to it, while the hand is
// looked up by table position.
void TpGameBaseView::dealSeat(const PokerGameStartMsg& msg, std::size_t entry) {
    const int tablePos = msg.playersPos[entry];
    TpTablePlayerBase* seat = TpUtils::playerAt(tablePos);
    // A missing state is not read as zero here, since zero is `TP_STATE_NONE` and the seat would
    // count as playing.
    if (!seat || entry >= msg.playerTpStateList.size())
        return;
    const auto state = static_cast<PlayerState>(msg.playerTpStateList[entry]);
    // Codes beyond the last known state leave the seat alone. A -1 passes and is stored as not
    // dealt in.
    if (state > TP_STATE_AUDIENCE)
        return;

    const Bytes hand = TpUtils::handAt(
        {&msg.player0Cards, &msg.player1Cards, &msg.player2Cards, &msg.player3Cards, &msg.player4Cards}, tablePos);
    seat->tpstate = state;
    seat->isseen = entryOf(msg.bombList, entry) == 1;
    seat->lastBetNum = entryOf(msg.totalBetList, entry);
    seat->handCards = hand;
    seat->setGold(entryOf(msg.playerGolds, entry));
    if (seat->isLocal())
        tablePlayerMy_->updateTotalBetNb(seat->lastBetNum);
    // A fresh deal passes true, and `flyCard` then makes each card visible as it lands.
    seat->showHandCards(msg.isRecover != 1);

    // These are the same calls that live actions make, so a seat restored in mid-round is brought
    // up to date the same way as one that was watched.
    if (state == TP_STATE_NONE) {
        seat->respondTip(seat->posState == gamedata->curOptPosState, gamedata->operationTime, msg.unused3);
        if (seat->isseen)
            seat->goSeeCard(hand);
    } else if (state == TP_STATE_QUIT_CARD) {
        seat->goQuitCard();
    } else if (state == TP_STATE_SHOW_FAIL) {
        seat->goSelectShow(STATE_SHOW_FAIL, hand);
    }
}

void TpGameBaseView::handOutCardAni(const std::vector<int>& playersPos) {
    g_AudioMgrInst->playSFX("sound/sound_send_handcards.mp3");
    showStartAct();
    for (int card = 0; card < HAND_CARD_NUM; ++card) {
        // Flights start 0.01 seconds apart, and each round of cards starts 0.03 seconds after the
        // one before. With five players the first cards leave at 0.01 to 0.05 seconds and the
        // second at 0.04 to 0.08. A skipped seat still uses up its slot.
        int order = card * HAND_CARD_NUM;
        for (const int tablePos : playersPos) {
            ++order;
            if (TpTablePlayerBase* seat = TpUtils::playerAt(tablePos); seat && seat->isPlaying())
                flyCard(*seat, card, order * 0.01);
        }
    }
}

void TpGameBaseView::offerToSee() {
    // This runs some time after the deal, so it asks again whether the player has folded or may
    // still see.
    if (!qp_ && tablePlayerMy_->maySee())
        btn_seecard_.setVisible(true);
}

void TpGameBaseView::flyCard(TpTablePlayerBase& seat, int card, double delay) {
    const auto land = [this, &seat, card] {
        if (const TpHandCardNode* hand = seat.handcardNode())
            hand->card(card).setVisible(true);
        // The last card of each playing seat makes this offer, and a repeat only shows the same
        // button again.
        if (card == HAND_CARD_NUM - 1)
            roundEffects_.run({act::delay(0.3), act::call([this] { offerToSee(); })});
    };

    auto& back = roundEffects_.add<Sprite>(pokerRes("poker_back.png"));
    back.setPosition(toLocal(get("node_pos_sendcards").worldPosition()));
    back.setScale(0.25f);
    // The spin has no end of its own; it stops when the sprite removes itself after the flight.
    back.run(act::forever(act::rotateBy(0.1, 90)));
    // `land` reveals the real card before the flying back is removed, so no gap shows between the
    // two.
    back.run(
        {act::delay(delay),
         act::parallel({act::moveTo(0.5, toLocal(seat.handPos())), act::scaleTo(0.5, seat.isLocal() ? 0.7f : 0.5f)}),
         act::call(land), act::removeSelf()});
}

void TpGameBaseView::showStartAct() {
    auto& banner =
        roundEffects_.addChild(createSkeletonAnimation("spine/start/Start.json", "spine/start/Start.atlas"), 1);
    banner.setPosition(size().center());
    banner.play("start2");
    banner.run({act::delay(1), act::removeSelf()});
}

void TpGameBaseView::playerOperation(const PlayerTableOperationMsg& msg) {
    TpTablePlayerBase* actor = TpUtils::playerAt(msg.player_table_pos);
    if (!actor)
        return;
    // Only the answers about shows name a second player.
    TpTablePlayerBase* asked = TpUtils::playerAt(msg.opValue);

    // In the other operations `opValue` means something else, such as the value handed to `goBet`,
    // so `asked` is meaningful only in the three show cases.
    switch (msg.operation) {
    // These two leave the turn running.
    case TPGAME_OPERATION_SEE_CARD: return actor->goSeeCard(msg.handCards);
    case TPGAME_OPERATION_PRE_OPT: return opPreOptAck(msg);
    case TPGAME_OPERATION_BET: opBetAck(*actor, msg); break;
    case TPGAME_OPERATION_QUIT_CARD: opQuitCardAck(*actor); break;
    case TPGAME_OPERATION_REQ_SHOW:
        if (asked)
            opReqShowAck(*actor, *asked);
        break;
    case TPGAME_OPERATION_REFUSE_SHOW:
        if (asked)
            opRefuseShowAck(*actor, *asked);
        break;
    case TPGAME_OPERATION_AGREE_SHOW:
        if (asked)
            opAgreeShowAck(*actor, *asked, msg);
        break;
    default: break;
    }
    // Also reached by an operation the switch does not know, and by a show whose second player has
    // no seat.
    actor->currentRoundEnd();
}

void TpGameBaseView::opBetAck(TpTablePlayerBase& actor, const PlayerTableOperationMsg& msg) {
    const BetInfo bet{.betNum = msg.unused5,
                      .betType = msg.unused1,
                      .mulTimes = msg.unused2,
                      .posState = actor.posState,
                      .betBase = msg.cardLeftNum,
                      .card_value = msg.card_value};
    const bool isBoot = msg.unused3 == 1;

    // Stored before `updateBetValue` is called, so that the local seat's refresh can take the new
    // bet into account.
    gamedata->lastBetInfo = bet;
    actor.goBet(msg.opValue, panel_bet_, bet);
    tablePlayerMy_->updateBetValue();
    if (!isBoot)
        actor.showAmount(bet.betType, bet.card_value);
    updateTotalBetNums(msg.unused0);
    actor.postTag();
    if (actor.isLocal()) {
        tablePlayerMy_->resetPreOpt();
        tablePlayerMy_->updateTotalBetNb(bet.betNum);
    }
}

void TpGameBaseView::opQuitCardAck(TpTablePlayerBase& actor) {
    actor.goQuitCard();
    actor.hideAmount();
    if (actor.isLocal()) {
        // `offerToSee` checks this, so cards still in flight cannot bring the See button back
        // after a fold.
        qp_ = true;
        tablePlayerMy_->setOptPanelVisible(false);
    }
}

void TpGameBaseView::opPreOptAck(const PlayerTableOperationMsg& msg) {
    const int chosen = msg.opValue;
    // A nonzero `unused0` or a choice of 0 clears the choice made ahead. An operation other than
    // the three below leaves it as it was.
    if (msg.unused0 != 0 || chosen == 0)
        tablePlayerMy_->resetPreOpt();
    else if (chosen == TPGAME_OPERATION_BET || chosen == TPGAME_OPERATION_REQ_SHOW ||
             chosen == TPGAME_OPERATION_QUIT_CARD)
        tablePlayerMy_->setMyCbOperateState(chosen, msg.card_value);
}

void TpGameBaseView::gameOperation(const PlayerGameOpertaionAckMsg& msg) {
    TpTablePlayerBase* seat = TpUtils::seat(seatAtTable(msg.tablePos));
    if (!seat || g_gameGlobal->getIsPlayingGameLog())
        return;
    if (msg.opertaionID == GAME_OPERTAION_TABLE_ADD_NEW_PLAYER) {
        // The seat is not handed the newcomer, so the shared table must hold the entry before the
        // seat is told to update.
        gamedata->tablePlayerInfo[seat->posState] = msg.newcomer();
        seat->updatePlayerInfo();
    } else if (msg.opertaionID == GAME_OPERTAION_PLAYER_LEFT_TABLE) {
        playerLeft(*seat);
    }
}

void TpGameBaseView::playerLeft(TpTablePlayerBase& seat) {
    // A repeated notice erases nothing and so leaves the seat untouched.
    if (gamedata->tablePlayerInfo.erase(seat.posState) > 0) {
        if (GamePlayerLayer* popup = GamePlayerLayer::openAt(seat.posState))
            popup->removeFromParent();
        // A player dealt into a running round leaves the cards behind. This is worked out before
        // the two calls below, which may change the seat's state.
        const bool leavesCards = !gameOver_ && seat.tpstate != TP_STATE_ERROR;
        seat.updatePlayerInfo(true);
        seat.cleanUI(leavesCards);
        if (!leavesCards)
            seat.hideAmount();
    }
    if (tablePlayerMy_->playerInfo())
        tablePlayerMy_->updateBetValue();
}

void TpGameBaseView::updateTotalBetNums(Amount total) {
    gamedata->totalBetNum = total;
    // Reaching the limit exactly is enough, and the message comes with each update from then on.
    if (total >= gamedata->mostPotTimes)
        ShowToastMsg(Language::POOL_LIMIT);
    get<Label>("txt_totalbet").setText(goldConvert(total));
}

void TpGameBaseView::updateGameRound(int counter) {
    const auto round = RoundCounter::unpack(counter);
    get<Label>("juShuText_2").setText(fmt::format("{}/{}", round.current, round.total));
    // With a total of 20 the flag rises in round 19. It is never lowered here; the deal, the show
    // result and the settlement do that.
    if (round.current >= round.total - 1)
        isLunShuMax_ = true;
}

void TpGameBaseView::reconnectTotalBetChip() {
    TpUtils::createChip(gamedata->totalBetNum, panel_bet_);
}

void TpGameBaseView::cleanUI() {
    schedule_waitstart_.cancel();
    // The first call ends steps run on the node itself, the second the flying cards along with
    // their own actions.
    roundEffects_.stopAllActions();
    roundEffects_.removeAllChildren();
    panel_bet_.removeAllChildren();
    // Only the label goes to zero. `gamedata->totalBetNum` keeps its value until the next
    // `updateTotalBetNums`.
    get<Label>("txt_totalbet").setText("0");
    for (const auto& [posState, seat] : gamedata->tablePlayers) {
        seat->cleanUI();
        seat->hideAmount();
        seat->headImgView().resetBet();
    }
}

} // namespace zq::teenpatti
