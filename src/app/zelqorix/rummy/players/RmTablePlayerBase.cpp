/*
 * Ties one seat of the table to the head that shows it: clock, drop and score events, and direct
 * calls, end up as calls on an RmHeadView in the seat layer. onCreate subscribes to the events and
 * adds the head, so calls for the head do nothing before that or once the head has left the scene.
 * The player's record is kept here while the head keeps a balance of its own, so a score change
 * goes to both.
 */
#include "app/zelqorix/rummy/players/RmTablePlayerBase.h"

#include "app/global/GameConstant.h"
#include "app/network/eventObj.h"
#include "app/zelqorix/common/PropCooldown.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/rummy/model/RmConstant.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "app/zelqorix/rummy/players/RmHeadView.h"
#include "engine/scene/Director.h"
#include "engine/ui/Sprite.h"

namespace zq::rummy {
namespace {

/// The pot stands this far above the middle of the seat layer, as the table's pot label does.
constexpr float kPotAboveMiddle = 63;
constexpr int kChipZ = 100;
constexpr double kChipSeconds = 0.5;

} // namespace

void RmTablePlayerBase::onCreate() {
    using namespace RmConstant;
    listen(*this, EVENT_REFRESH_MUTEX_CLOCK_STATUS,
           [this](const ClockStatus& clock) { refreshMutexClock(clock.pStatus, clock.pPos, clock.pTime); });
    listen(*this, EVENT_REFRESH_COEXIST_CLOCK_STATUS,
           [this](const ClockStatus& clock) { refreshCoexistClock(clock.pStatus, clock.pPos, clock.pTime); });
    listen(*this, EVENT_REFRESH_DROP_STATUS,
           [this](const DropStatus& drop) { dropVisible(drop.pStatus, drop.pPos, drop.pScore); });
    // The score event carries no seat, and the head takes its number from RmGameData, so each seat
    // that listened would show the same score.
    if (seat_.posState == MY_VID)
        listen(*this, EVENT_REFRESH_SCORE_STATUS, [this] { refreshRemainScore(); });

    head_ =
        seat_.headParentNode->addChild(create<RmHeadView>(seat_.posState), g_gameConstant::HEADIMGVIEW_CLOSE_ZORDER);
    head_->setPosition(seat_.headPos);
    head_->updateHeadImgPlayerInfo(seat_.playerInfo);
}

void RmTablePlayerBase::moveHead(Vec2 headPos) {
    seat_.headPos = headPos;
    if (RmHeadView* head = headImgView())
        head->setPosition(headPos);
}

// Also null before onCreate. Callers go through here because head_ may still be set when the head
// has no layout left.
RmHeadView* RmTablePlayerBase::headImgView() const {
    // A head gives up its layout when it leaves the scene.
    return head_ && head_->getResourceNode() ? head_.get() : nullptr;
}

void RmTablePlayerBase::updatePlayerInfo(const std::optional<SimplePlayer>& player) {
    // An empty record clears the head but not seat_, so hasPlayer says that somebody has sat here,
    // not that somebody sits here now.
    if (player)
        seat_.playerInfo = player;
    if (auto* head = headImgView())
        head->updateHeadImgPlayerInfo(player);
}

void RmTablePlayerBase::dealerVisible(bool visible) {
    if (auto* head = headImgView())
        head->dealerVisible(visible);
}

void RmTablePlayerBase::dropVisible(bool visible, std::optional<int> seat, int points) {
    // An absent seat falls back to this one, so the test holds for every controller; with a seat
    // of 2, only posState 2 passes.
    if (auto* head = headImgView(); head && seat.value_or(seat_.posState) == seat_.posState)
        head->dropVisible(visible, points);
}

void RmTablePlayerBase::refreshMutexClock(bool on, int seat, int seconds) {
    // No early return for other seats: for seat 2, that head starts its clock and the others get
    // false, which stops theirs.
    if (auto* head = headImgView())
        head->refreshClock(on && seat == seat_.posState, seconds);
}

void RmTablePlayerBase::refreshCoexistClock(bool on, int seat, int seconds) {
    if (auto* head = headImgView(); head && seat == seat_.posState)
        head->refreshClock(on, seconds);
}

void RmTablePlayerBase::refreshRemainScore() {
    if (auto* head = headImgView())
        head->refreshRemainScore();
}

void RmTablePlayerBase::cleanPlayerAni() {
    if (auto* head = headImgView())
        head->AnimationPlay();
}

void RmTablePlayerBase::cleanUI() {
    if (auto* head = headImgView()) {
        head->refreshClock(false);
        head->dealerVisible(false);
        head->dropVisible(false);
        head->AnimationPlay();
    }
}

void RmTablePlayerBase::AnimationWin() {
    RmUtils::playEffect(RmConstant::YouWin);
    if (Scene* scene = director().runningScene())
        showWinBanner(*scene);
}

void RmTablePlayerBase::AnimationWinChip(Amount amount) {
    // Tested here although flyChip tests it too, because potPoint runs first, as an argument, and
    // dereferences the layer.
    if (seat_.headParentNode)
        flyChip(potPoint(), seat_.headPos, amount);
}

void RmTablePlayerBase::AnimationLostChip(Amount amount) {
    if (seat_.headParentNode)
        flyChip(seat_.headPos, potPoint(), amount);
}

Vec2 RmTablePlayerBase::potPoint() const {
    return seat_.headParentNode->size().center() + Vec2{0, kPotAboveMiddle};
}

void RmTablePlayerBase::flyChip(Vec2 from, Vec2 to, Amount amount) {
    if (!seat_.headParentNode)
        return;
    Sprite& chip = seat_.headParentNode->addChild(create<Sprite>("kw_game/rummy/res/icon_chip_big.png"), kChipZ);
    chip.setPosition(from);
    // The amount is credited after half a second, as the chip sets off, not when it lands. The
    // chip belongs to the layer and may outlive this controller, so the callback goes through
    // guard.
    chip.run({act::delay(kChipSeconds), act::call(guard([this, amount] { AnimationScore(amount); })),
              act::moveTo(kChipSeconds, to, Ease::SineInOut), act::removeSelf()});
}

void RmTablePlayerBase::AnimationScore(Amount amount) {
    // Whenever the record is shown again, it must not take the balance back.
    if (hasPlayer())
        seat_.playerInfo->gold += amount;
    // The head adds the amount to its own balance: 2400 and 200 make 2600 both here and there.
    // Handing it the changed record first would make 2800.
    if (auto* head = headImgView())
        head->AnimationScore(amount);
}

void RmTablePlayerBase::AnimationWinner() {
    if (auto* head = headImgView())
        head->AnimationPlay(RmConstant::STATE_SHOW_WIN);
}

void RmTablePlayerBase::showInteractiveFace(Vec2 target, int itemID, int senderSeat) {
    Scene* scene = director().runningScene();
    if (const auto& layer = seat_.headParentNode; scene && layer)
        throwProp(*scene, layer->toWorld(seat_.headPos), layer->toWorld(target), itemID);
    if (senderSeat == RmConstant::MY_VID)
        showCountDown();
}

void RmTablePlayerBase::showCountDown() {
    startPropCooldown();
}

void RmTablePlayerBase::systemChat(int index) {
    if (auto* head = headImgView())
        head->systemChat(index);
}

void RmTablePlayerBase::showExpression(int index) {
    if (auto* head = headImgView())
        head->showExpression(index);
}

} // namespace zq::rummy
