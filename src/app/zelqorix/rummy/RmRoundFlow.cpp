/*
 * Carries a Rummy game from the deal to the break after its result. Messages are turned into
 * changes of the shared record RmGameData, animations of the middle area and events for other
 * widgets: pokerGameStart fills the record, playerOperation opens the moves of the seat on turn,
 * and playerOperationNotify plays out what a seat has done. CurState in that record decides, among
 * other things, whether the button layer lets me discard. pokerGameOver clears the table and runs
 * the payout as one timed sequence, which ends in endGame with the result, the reset of the record
 * and the countdown.
 */
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/language/FillText.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/widgets/Countdown.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/rummy/hand/RmHandCardNode.h"
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"
#include "engine/ui/Label.h"

namespace zq::rummy {

using namespace RmConstant;
using namespace g_gameConstant;

namespace {

constexpr int kFirstDropPoints = 20;
constexpr int kMiddleDropPoints = 40;
constexpr int kDeclareSeconds = 30;
/// From a game's result to the next deal.
constexpr int kBreakSeconds = 7;
// One above the default z of openPopup, 101, so that the result covers popups opened with that
// default.
constexpr int kResultZ = 102;

// Takes a table position as the messages give it. The result may be null, so check it before use.
RmTablePlayerBase* seatAt(int tablePos) {
    return RmGameData->seat(KwUtils::seatAtTable(tablePos));
}

void offerDrop(bool offered) {
    postEvent(EVENT_REFRESH_SINGLE_BTN, {.pType = BtnUpdate::Drop, .pStatus = offered});
}

void resetButtons() {
    postEvent(EVENT_REFRESH_SINGLE_BTN, {.pType = BtnUpdate::Reset});
}

/// What a game's result means for the seats of this table.
struct Payout {
    // Players without a seat object here are left out, because collect and handOut use the seat of
    // every entry without a check.
    explicit Payout(const std::vector<SimplePlayer>& players) {
        for (const SimplePlayer& player : players) {
            const int seat = KwUtils::seatAtTable(player.tablePos);
            if (!RmGameData->seat(seat))
                continue;
            changes[seat] = player.hitHorseCount;
            // Only gains count: changes of 30, -10 and -20 make a pot of 30.
            pot += std::max<Amount>(player.hitHorseCount, 0);
            iWon |= seat == MY_VID && player.canFriend == kWin;
        }
    }

    // Seats with a change of 0 are in the map but get no animation, here or in handOut.
    void collect() const {
        for (const auto& [seat, change] : changes) {
            if (change < 0)
                RmGameData->seat(seat)->AnimationLostChip(change);
            else if (change > 0)
                RmGameData->seat(seat)->AnimationWinner();
        }
    }

    void handOut() const {
        for (const auto& [seat, change] : changes)
            if (change > 0)
                RmGameData->seat(seat)->AnimationWinChip(change);
    }

    std::map<int, Amount> changes;
    Amount pot = 0;
    bool iWon = false;
};

} // namespace

// The record is filled before the middle area is called: AnimationSendCard gets no message, so
// what it needs of this deal must already be in RmGameData.
void RmGameBaseView::pokerGameStart(const PokerGameStartMsg& msg) {
    isOver_ = false;
    // The end of a payout that is still running would wipe this deal.
    payout_.cancel();
    ResultChipNode.setVisible(false);
    // Stops the countdown that endGame started, and takes its notice away with it.
    closeStartScheduler();
    g_gameGlobal->setIsPlayingGameLog(false);

    // Goes over all seats, so that the mark of the last dealer is cleared in the same pass that
    // sets the new one.
    for (const auto& [seat, controller] : RmGameData->tablePlayers)
        controller->dealerVisible(seat == KwUtils::seatAtTable(msg.dealerPos) && controller->hasPlayer());

    TableData& data = *RmGameData;
    data.isReconnect = msg.isRecover == 1;
    data.curOptPosState = KwUtils::seatAtTable(msg.currentOpPlayerPos);
    data.CurState = STATE_PLAY;
    data.FirstCard = msg.unused0;
    data.WildValue = msg.unused5;
    data.WildCheck = false;
    data.operationTime = msg.playerOperationTime;
    data.CardsData.assign(msg.mycards.begin(), msg.mycards.end());
    data.HistoryCards = msg.bombList;
    data.DeclareCard = msg.quanNum;
    data.CloudGroup = msg.handLinkCards;
    data.AutoSort = msg.autoDeck == 1;

    middle_.showAutoSort();
    middle_.AnimationSendCard();
    RmUtils::stopAuto(false);
}

void RmGameBaseView::playerOperation(const PlayerTableOperationMsg& msg) {
    const OperationSet allowed = msg.operationList();
    if (allowed.contains(RUMMY_GAME_AUTO_DECK)) {
        // After a result the hand has been cleared, so a late regrouping is dropped until
        // pokerGameStart resets isOver_.
        if (!isOver_) {
            RmGameData->AutoSort = msg.opValue == 1;
            middle_.showAutoSort();
            middle_.regroupHand(msg.handLinkCards);
        }
        // The answer about sorting says nothing about a turn, so the turn, the tips and the drop
        // score stay as they are.
        return;
    }

    // The turn is recorded even when nobody sits there; only the display below needs a player.
    const int seat = RmGameData->curOptPosState = KwUtils::seatAtTable(msg.player_table_pos);
    if (!RmUtils::checkPlayerExist(RmGameData->seat(seat)))
        return;
    hideAllTips();
    // The event carries points, and the button layer multiplies them by dizhu: with a dizhu of 5,
    // cardLeftNum 0 shows 100 and any other value shows 200.
    postEvent(EVENT_REFRESH_DROP_SCORE, {msg.cardLeftNum == 0 ? kFirstDropPoints : kMiddleDropPoints});

    if (allowed.contains(RUMMY_GAME_OPERATION_MO)) {
        RmUtils::playEffect(MoTips);
        RmGameData->CurState = STATE_MO;
        // The open deck is lit only if chuOffset is 0, while the closed deck is lit on every draw
        // turn.
        RmGameData->LastCardEnabled = msg.chuOffset == 0;
        middle_.AnimationShinningZone({.closedDeck = true, .openDeck = RmGameData->LastCardEnabled});
        offerDrop(true);
    }
    if (allowed.contains(RUMMY_GAME_OPERATION_CHU)) {
        RmGameData->CurState = STATE_CHU;
        middle_.AnimationShinningZone({.openDeck = true});
        offerDrop(false);
        // A card chosen before the turn to discard came may be discarded now.
        if (RmGameData->HandCards)
            RmGameData->HandCards->announceSelection();
    }
    if (allowed.contains(RUMMY_GAME_OPERATION_DECLARE)) {
        RmUtils::playEffect(MoTips);
        RmGameData->CurState = STATE_DECLARE;
        middle_.AnimationShinningZone();
        offerDrop(false);
        showNotice(Language::TIPS_RUMMY_DECLARE_NOTICE);
        // In the button layer this update also hides Finish.
        postEvent(EVENT_REFRESH_SINGLE_BTN, {.pType = BtnUpdate::Declare, .pStatus = true});
        postEvent(EVENT_REFRESH_COEXIST_CLOCK_STATUS, {true, seat, kDeclareSeconds});
    }
}

// A message can carry several operations, so these are separate checks and their order counts:
// curOptPosState is set before showMove plays the move. The start countdown and the auto tip do
// not depend on a seat being there.
void RmGameBaseView::playerOperationNotify(const PlayerOperationNotifyMsg& msg) {
    const OperationSet news = msg.operationList();
    if (news.empty())
        return;
    const int seat = KwUtils::seatAtTable(msg.player_table_pos);

    if (news.contains(RUMMY_GAME_OPERATION_DECLARE))
        showDeclared(seat);
    if (news.contains(RUMMY_GAME_CHECK_DEALER))
        showDealerDraw(msg);
    RmGameData->curOptPosState = seat;
    if (RmGameData->seat(seat))
        showMove(msg, seat);
    // Milliseconds become whole seconds: 5500 gives 5, and a negative value gives 0.
    if (news.contains(RUMMY_GAME_OPERATION_WAIT_TO_TIME))
        openStartScheduler(std::max(msg.cardLeftNum, 0) / 1000);
    if (news.contains(GAME_OPERTAION_SET_TUOGUAN))
        TipsAuto.setVisible(msg.opValue == 1);
}

// The clock stops for whichever seat declared; state, buttons and exits change only when it was
// mine.
void RmGameBaseView::showDeclared(int seat) {
    if (seat == MY_VID) {
        RmGameData->CurState = STATE_WAIT;
        showNotice();
        resetButtons();
        setExitsEnabled(false);
    }
    postEvent(EVENT_REFRESH_COEXIST_CLOCK_STATUS, {false, seat});
}

void RmGameBaseView::showDealerDraw(const PlayerOperationNotifyMsg& msg) {
    hideAllTips();
    if (msg.unused1 == 1)
        return;
    // The position is copied and the seat looked up inside the callback, so the name belongs to
    // whoever sits there when the animation reports back. Without a player the notice is cleared.
    middle_.AnimationDelar(msg, [this, dealerPos = msg.unused0](bool shown) {
        const RmTablePlayerBase* dealer = seatAt(dealerPos);
        showNotice(shown && RmUtils::checkPlayerExist(dealer)
                       ? fillText(Language::TIPS_RUMMY_DELAR, dealer->getNickName())
                       : "");
    });
}

void RmGameBaseView::showMove(const PlayerOperationNotifyMsg& msg, int seat) {
    const OperationSet news = msg.operationList();
    const bool mine = seat == MY_VID;
    const bool recovered = msg.isRecover == 1;

    if (news.contains(RUMMY_GAME_OPERATION_MO))
        middle_.AnimationMoCard(msg);
    if (news.contains(RUMMY_GAME_OPERATION_CHU)) {
        // Leaving STATE_CHU ends my discard turn for the button layer, which would otherwise still
        // offer Discard for a chosen card.
        if (mine)
            RmGameData->CurState = STATE_PLAY;
        middle_.AnimationChuCard(msg);
    }
    // On recovery the finish is not played again, and its clock is not started either.
    if (news.contains(RUMMY_GAME_OPERATION_FINISH) && !recovered) {
        middle_.AnimationFinishCard(msg);
        postEvent(EVENT_REFRESH_MUTEX_CLOCK_STATUS, {true, seat, kDeclareSeconds});
        if (mine)
            setExitsEnabled(false);
    }
    if (news.contains(RUMMY_GAME_OPERATION_DROP)) {
        if (mine) {
            RmGameData->CurState = STATE_DROPED;
            showNotice();
            resetButtons();
            setExitsEnabled(true);
        }
        postEvent(EVENT_REFRESH_DROP_STATUS, {true, seat, msg.chi_card_value});
    }
    if (news.contains(RUMMY_GAME_OPERATION_TIP)) {
        if (!mine) {
            middle_.AnimationShinningZone();
            offerDrop(false);
            postEvent(EVENT_REFRESH_SINGLE_BTN, {.pType = BtnUpdate::TurnPassed});
        }
        // On recovery the time comes from the record, where pokerGameStart put it, and not from
        // this message. Zero leaves the clocks alone.
        if (const int seconds = recovered ? RmGameData->operationTime : msg.chi_card_value; seconds != 0)
            postEvent(EVENT_REFRESH_MUTEX_CLOCK_STATUS, {true, seat, seconds});
    }
}

// The message is copied into the timed steps, since they run after this call has returned. A new
// deal cancels payout_, and then neither the remaining steps nor `ended` are run.
void RmGameBaseView::pokerGameOver(const PlayerPokerGameOverAckMsg& msg, std::function<void()> ended) {
    isOver_ = true;
    setExitsEnabled(true);
    initTable();

    const Payout payout(msg.players);
    const int bannerSeconds = payout.iWon ? 1 : 0;
    const auto showPot = [this, payout] {
        ResultChipNode.get<Label>("value").setText(TransformGold(payout.pot));
        ResultChipNode.setVisible(true);
        ResultChipNode.setScale(0.6f);
        ResultChipNode.run(act::scaleTo(0.25, 1, Ease::BackOut));
        payout.handOut();
    };
    const auto end = [this, players = msg.players, left = kBreakSeconds - bannerSeconds - 2] {
        endGame(players, left);
    };

    if (payout.iWon)
        RmTablePlayerBase::AnimationWin();
    payout_.cancel();
    payout_ = run({act::delay(bannerSeconds), act::call([payout] { payout.collect(); }), act::delay(1),
                   act::call(showPot), act::delay(1), act::call(end), act::call(std::move(ended))});
}

// Clears the display but does not call initData, because the result layer still needs the record.
void RmGameBaseView::initTable() {
    middle_.clear();
    hideAllTips();
    TipsAuto.setVisible(false);
    postEvent(EVENT_REFRESH_DROP_STATUS, {.pStatus = false});
    postEvent(EVENT_REFRESH_MUTEX_CLOCK_STATUS, {.pStatus = false});
    resetButtons();
}

void RmGameBaseView::endGame(const std::vector<SimplePlayer>& players, int secondsLeft) {
    ResultChipNode.setVisible(false);
    ResultChipNode.get<Label>("value").setText("0");
    openStartScheduler(secondsLeft);
    // Before the record forgets which cards were wild.
    openResultLayer(players, secondsLeft);
    RmGameData->initData();
    // Seats with no entry in tablePlayerInfo are refreshed only now, after the payout has used
    // them.
    for (const auto& [seat, controller] : RmGameData->tablePlayers)
        if (!RmGameData->tablePlayerInfo.contains(seat))
            controller->updatePlayerInfo();
}

void RmGameBaseView::openResultLayer(const std::vector<SimplePlayer>& players, int seconds) {
    openPopup(create<RmGameResultLayer>(players, seconds), kResultZ);
}

void RmGameBaseView::openStartScheduler(int seconds) {
    // An older countdown must end first, or two of them would write to the same notice.
    closeStartScheduler();
    cleanUI();
    startScheduler_ = countDown(
        *this, seconds, [this](int left) { showNotice(fillText(Language::TIPS_RUMMY_START, left)); },
        [this] { closeStartScheduler(); });
}

void RmGameBaseView::closeStartScheduler() {
    startScheduler_.cancel();
    showNotice();
}

void RmGameBaseView::cleanUI() {
    for (const auto& [seat, controller] : RmGameData->tablePlayers)
        controller->cleanUI();
}

} // namespace zq::rummy
