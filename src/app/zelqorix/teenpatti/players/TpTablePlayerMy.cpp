/*
 * Drives the local player's seat on top of the shared seat base: the action panel, the button for
 * seeing the cards, the question of a side show and the lost picture. Most overrides let the base
 * do its step first and then bring the panel up to date through resetOptBtns(), which reads isseen
 * and gamedata->curOptPosState. Answers and requests leave through TpUtils. The side-show box and
 * the lost picture can remove themselves, so they are held by weak references and tested before
 * use.
 */
#include "app/zelqorix/teenpatti/players/TpTablePlayerMy.h"

#include "app/global/format/Money.h"
#include "app/network/eventObj.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/teenpatti/players/TpOperationLayer.h"
#include "app/zelqorix/teenpatti/utils/TpUtils.h"
#include "app/zelqorix/teenpatti/widgets/TpGamePkLayer.h"
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace zq::teenpatti {
namespace {

using namespace TpConstant;

constexpr int kPanelZ = 999;
/// Above the chat panel and the settings: the question does not wait.
constexpr int kShowBoxZ = 200;

} // namespace

TpTablePlayerMy::TpTablePlayerMy(const SeatParams& params)
    : TpTablePlayerBase(params),
      cardStateNode_(params.cardStateNode),
      img_totalbet_(params.posTable.handnode.get("img_totalbet")),
      optPanel_(addChild(create<TpOperationLayer>(*this), kPanelZ)) {
    // Starts the button on the hand; followAnchors() puts it back there whenever the anchors move.
    cardStateNode_.setPosition(params.posTable.handnode.position());
}

void TpTablePlayerMy::onCreate() {
    TpTablePlayerBase::onCreate();
    showCoinOfGameType(img_totalbet_);
    optPanel_.setVisible(false);
    cardStateNode_.onClick(TpUtils::sendSeeCard);

    listen(*this, EVENT_CLOSE_SHOW_BOX, [this] { closeShowBox(); });
    listen(*this, EVENT_CARD_STATE_UPDATE, [this](const CardStateTag& tag) {
        updateBetValue();
        // Whether a side show may be asked for depends on who has seen.
        if (tag.content == CardStateTag::kSeen)
            resetOptBtns();
    });
}

void TpTablePlayerMy::followAnchors(Vec2 headp) {
    TpTablePlayerBase::followAnchors(headp);
    cardStateNode_.setPosition(anchors().handnode.position());
}

void TpTablePlayerMy::cleanUI(bool) {
    TpTablePlayerBase::cleanUI();
    closeShowBox();
    resetOptBtns();
    cardStateNode_.setVisible(false);
    img_totalbet_.setVisible(false);
    // The picture takes itself away after 2.8 seconds, so by now it may already be gone.
    if (lostPicture_)
        lostPicture_->removeFromParent();
}

void TpTablePlayerMy::showHandCards(bool goAmt) {
    cardStateNode_.setVisible(false);
    // Sent before the audience check, so listeners get the state of the button even when no hand
    // is shown.
    GlobalEventManager->onEvent(EVENT_HIDE_SHOW_BTN_SEE, {.isShow = maySee(), .goAmt = goAmt});
    if (tpstate == TP_STATE_AUDIENCE)
        return removeHand();
    TpTablePlayerBase::showHandCards(goAmt);
    img_totalbet_.setVisible(true);
}

void TpTablePlayerMy::respondTip(bool isMe, int turnTime, int elapsed) {
    TpTablePlayerBase::respondTip(isMe, turnTime, elapsed);
    resetOptBtns();
}

void TpTablePlayerMy::currentRoundEnd() {
    TpTablePlayerBase::currentRoundEnd();
    resetOptBtns();
}

void TpTablePlayerMy::goSeeCard(const Bytes& cards) {
    TpTablePlayerBase::goSeeCard(cards);
    cardStateNode_.setVisible(false);
    resetOptBtns();
}

void TpTablePlayerMy::goQuitCard() {
    TpTablePlayerBase::goQuitCard();
    // Passes false outright. resetOptBtns() would pass true if curOptPosState still named this
    // seat.
    optPanel_.enableAllBtn(false, isseen);
    cardStateNode_.setVisible(false);
    // An event that shows the button may still be in the queue.
    GlobalEventManager->onEvent(EVENT_HIDE_SHOW_BTN_SEE, {.isShow = false});
}

void TpTablePlayerMy::goSelectShow(ShowState state, const SimplePlayer* attacker) {
    TpTablePlayerBase::goSelectShow(state, attacker);
    // Other states, or a call without an attacker, end with the base step and open no question.
    if (state != STATE_SHOW_WAIT_DEFENCE || !attacker)
        return;
    // An older box carries its own pending refusal, which would otherwise go out during the new
    // question.
    closeShowBox();
    showConfirmBox_ = director().runningScene()->addChild(
        create<TpGamePkLayer>(*attacker, TpUtils::sendAgreeShow, TpUtils::sendRefuseShow), kShowBoxZ);
    // The timer runs on the box itself, so removing the box or pressing one of its buttons cancels
    // the refusal. Unanswered, it refuses after kAnswerSeconds and then removes the box.
    showConfirmBox_->run({act::delay(kAnswerSeconds), act::call(TpUtils::sendRefuseShow), act::removeSelf()});
}

void TpTablePlayerMy::closeShowBox() {
    if (showConfirmBox_)
        showConfirmBox_->removeFromParent();
}

void TpTablePlayerMy::updateTotalBetNb(Amount stake) {
    img_totalbet_.get<Label>("nb").setText(TransformGold(stake));
}

void TpTablePlayerMy::setOptPanelVisible(bool visible) {
    optPanel_.setVisible(visible);
}

void TpTablePlayerMy::updateBetValue() {
    optPanel_.updateBetValue(isseen);
}

// The first argument is true while the turn is at this seat. sendBetMsg() sets curOptPosState to
// kNoSeat once a bet has gone out, so a reset after that passes false.
void TpTablePlayerMy::resetOptBtns() {
    optPanel_.enableAllBtn(gamedata->curOptPosState == MY_VID, isseen);
}

void TpTablePlayerMy::disableAllBtn() {
    optPanel_.disableAllBtn();
}

void TpTablePlayerMy::resetPreOpt() {
    optPanel_.ResetCb();
}

void TpTablePlayerMy::setMyCbOperateState(int operation, int multiple) {
    optPanel_.setCbState(operation, multiple);
}

void TpTablePlayerMy::lastWin() {
    showWinBanner(parentNode(), 1);
}

void TpTablePlayerMy::lostAct() {
    // Hangs on the parent node, not on this seat, which is why cleanUI() has to remove it by its
    // reference.
    lostPicture_ = parentNode().add<Sprite>(res("bg_lost.png"));
    lostPicture_->setName("LostAct");
    lostPicture_->setRelativePosition({.ratio{0.5f, 0.5f}});
    lostPicture_->run({act::delay(1), act::fadeOut(1.8), act::removeSelf()});
}

} // namespace zq::teenpatti
