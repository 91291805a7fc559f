/*
 * Shows the action buttons that apply and turns clicks into requests. Events drive it: Selection
 * and Finish updates store the chosen cards and the rest of the hand, and the click handlers use
 * that copy later, after selectionIsCurrent has compared it with RmGameData. Cards dropped for an
 * immediate finish or discard bring their own data and skip that check. Finishing a hand that is
 * not ready, and dropping, go through a question box first.
 */
#include "app/zelqorix/rummy/hand/RmButtonsLayer.h"

#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/msg/TableMsgs.h"
#include "app/network/eventObj.h"
#include "app/popMsg/PopMsg.h"
#include "app/popMsg/PopMsgView.h"
#include "app/zelqorix/rummy/hand/RmHandCardNode.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "engine/core/Clock.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace zq::rummy {

using namespace RmConstant;

namespace {

// The pop-in runs only for a button that was hidden, so repeated updates do not restart it.
void switchBtnStatus(Node& button, bool on) {
    if (on && !button.visible()) {
        button.stopAllActions();
        button.setScale(0.8f);
        button.run(act::scaleTo(0.15, 1, Ease::BackOut));
    }
    button.setVisible(on);
    button.setTouchEnabled(on);
}

bool isMyDiscardTurn() {
    return RmUtils::isMyTurn() && RmGameData->CurState == STATE_CHU;
}

/// The request, with the points that the hand has when it is made.
auto finishWith(Card card, const Groups& remaining, bool immediate) {
    // The grouping is fixed here, but RemainScore is read when the request runs, which may be
    // after a question has been answered.
    return [card, text = SplicGroup(remaining), immediate] {
        RmUtils::finishCard(card, text, RmGameData->RemainScore, immediate);
    };
}

void immediatelyDiscard(const DroppedCard& dropped) {
    RmUtils::chuCard(dropped.pCardValue, SplicGroup(dropped.pRemainGroup), true);
}

} // namespace

RmButtonsLayer::RmButtonsLayer(Vec2 position) : baseLayer(csb("Buttons.csb")), DropValue(get<Label>("dropValue")) {
    get("panelBtns").setPosition(position);
}

void RmButtonsLayer::onCreate() {
    const auto btnEvent = [this](Node& button, void (RmButtonsLayer::*action)()) {
        // Clicks do nothing while my seat has no player.
        button.onClick([this, action] {
            if (RmUtils::checkPlayerExist(RmGameData->seat(MY_VID)))
                (this->*action)();
        });
    };
    btnEvent(btnGroup_, &RmButtonsLayer::groupSelection);
    btnEvent(btnDiscard_, &RmButtonsLayer::discardSelection);
    btnEvent(btnDrop_, &RmButtonsLayer::askToDrop);
    btnEvent(btnDeclare_, &RmButtonsLayer::declareHand);
    btnEvent(btnFinish_, &RmButtonsLayer::finishSelection);

    Node& layout = *getResourceNode();
    listen(layout, EVENT_INIT_ALL_BTNS, [this] { initAllBtnStatus(); });
    listen(layout, EVENT_REFRESH_DROP_SCORE, [this](const DropScore& drop) { refreshDropValue(drop.score); });
    listen(layout, EVENT_REFRESH_SINGLE_BTN, [this](const SingleBtn& update) { refreshSingleBtn(update); });
    listen(layout, EVENT_IMMEDIATELY_FINISH, [this](const DroppedCard& dropped) { immediatelyFinish(dropped); });
    listen(layout, EVENT_IMMEDIATELY_DISCARD, immediatelyDiscard);
}

void RmButtonsLayer::initAllBtnStatus() {
    for (Node* button : {&btnGroup_, &btnDiscard_, &btnDrop_, &btnDeclare_, &btnFinish_})
        switchBtnStatus(*button, false);
    // Stays until the next EVENT_REFRESH_DROP_SCORE brings a score.
    DropValue.setText("???");
}

void RmButtonsLayer::refreshDropValue(int score) {
    DropValue.setText(TransformGold(RmGameData->dizhu * score));
}

void RmButtonsLayer::refreshSingleBtn(const SingleBtn& update) {
    const std::size_t selected = update.pSelectedCards.size();
    // Other updates carry no selection, and must not wipe the stored one.
    if (update.pType == BtnUpdate::Selection || update.pType == BtnUpdate::Finish) {
        pSelectedCards_ = update.pSelectedCards;
        pRemainGroup_ = update.pRemainGroup;
        pCanFinish_ = update.pCanFinish;
    }

    switch (update.pType) {
    case BtnUpdate::Selection:
        switchBtnStatus(btnGroup_, selected > 1);
        // One card chosen outside my discard turn leaves both buttons as they are. No card or
        // several hide both; one card in my turn shows Discard, and Finish waits for its own
        // update.
        if (selected != 1 || isMyDiscardTurn()) {
            switchBtnStatus(btnDiscard_, selected == 1);
            switchBtnStatus(btnFinish_, false);
        }
        break;
    case BtnUpdate::Finish:
        // The turn is checked again, because this update comes separately from the selection.
        if (selected == 1 && isMyDiscardTurn())
            switchBtnStatus(btnFinish_, true);
        break;
    case BtnUpdate::Drop: switchBtnStatus(btnDrop_, update.pStatus); break;
    case BtnUpdate::Declare:
        switchBtnStatus(btnDeclare_, update.pStatus);
        switchBtnStatus(btnFinish_, false);
        break;
    case BtnUpdate::Reset: initAllBtnStatus(); break;
    case BtnUpdate::TurnPassed:
        switchBtnStatus(btnDiscard_, false);
        switchBtnStatus(btnFinish_, false);
        // Its answer would come too late.
        if (question_)
            question_->close();
        break;
    }
}

// Gives false without opening anything if a confirm box is already there, so callers that must
// undo something can do it at once.
bool RmButtonsLayer::ask(std::string_view question, BoxOptions options) {
    options.bCloseBox = true;
    if (PopMsgView::checkLayerIsExist(PopType::ConfirmCancel))
        return false;
    question_ = ShowConfirmCancelBox(question, options);
    return static_cast<bool>(question_);
}

bool RmButtonsLayer::selectionIsCurrent() const {
    // Order and grouping do not matter, only the cards: a rest of A, B and C with D chosen fits a
    // hand of A, B, C and D. Once D has left the hand, the selection is stale.
    return !pSelectedCards_.empty() && std::ranges::is_permutation(cardsOf({cardsOf(pRemainGroup_), pSelectedCards_}),
                                                                   cardsOf(RmGameData->GroupData));
}

void RmButtonsLayer::groupSelection() {
    if (!selectionIsCurrent() || !RmGameData->HandCards)
        return;
    // The stored rest replaces the groups first, then the chosen cards join as a group, and the
    // hand is laid out again from the record.
    RmGameData->GroupData = pRemainGroup_;
    addGroup(RmGameData->GroupData, pSelectedCards_);
    RmGameData->HandCards->initHandCards();
}

void RmButtonsLayer::discardSelection() {
    if (selectionIsCurrent())
        RmUtils::chuCard(pSelectedCards_.front(), SplicGroup(pRemainGroup_));
}

void RmButtonsLayer::finishSelection() {
    if (!selectionIsCurrent())
        return;
    const auto finish = finishWith(pSelectedCards_.front(), pRemainGroup_, false);
    // A hand that can finish goes out at once; otherwise the request waits for a yes.
    if (pCanFinish_)
        finish();
    else
        ask(Language::TIPS_RUMMY_FINISH, {.confirmFunc = guard(finish)});
}

void RmButtonsLayer::immediatelyFinish(const DroppedCard& dropped) {
    const auto finish = finishWith(dropped.pCardValue, dropped.pRemainGroup, true);
    // The event data is copied, since the answer may come after the event is over. The card goes
    // back on cancel, and also when the question could not be opened.
    const auto cancel = [dropped] { dropped.pCancelFunc(dropped.pCardValue); };
    if (dropped.pCanFinish)
        finish();
    else if (!ask(Language::TIPS_RUMMY_FINISH,
                  {.confirmFunc = guard(finish), .cancelFunc = cancel, .closeBtnVisible = true}))
        cancel();
}

void RmButtonsLayer::askToDrop() {
    // The groups are read on confirmation, so changes made while the question is open are
    // included.
    ask(Language::TIPS_RUMMY_DROP, {.confirmFunc = guard([] { RmUtils::drop(SplicGroup(RmGameData->GroupData)); })});
}

void RmButtonsLayer::declareHand() {
    const std::int64_t now = wallClock().seconds();
    // At most one request goes out per clock second: clicks at 12.1 and 12.9 both read 12, so the
    // second is ignored. The first click passes because the optional is still empty.
    if (std::exchange(lastClickTime_, now) != now)
        RmUtils::declare(SplicGroup(RmGameData->GroupData));
}

} // namespace zq::rummy
