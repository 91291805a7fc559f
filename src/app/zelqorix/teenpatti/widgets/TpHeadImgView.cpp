/*
 * Fills and switches the parts of a seat's head view. An update stores the seat's record, shows
 * one of three plates (the local player's, another player's, or the one for a player who has left)
 * and writes the texts; a tap later reads the stored record to open the popup. The view's own seat
 * position decides which plate and dealer badge apply. Creation ends with an empty update, so the
 * view starts hidden.
 */
#include "app/zelqorix/teenpatti/widgets/TpHeadImgView.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/Money.h"
#include "app/zelqorix/common/GamePlayerLayer.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/teenpatti/model/TpConstant.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

namespace zq::teenpatti {
namespace {

using namespace TpConstant;

constexpr auto kMyPlate = "img_my";
constexpr auto kOtherPlate = "head_bg/img_other";
constexpr auto kLeftPlate = "panel_main/img_other";

constexpr int kCashGame = 1;
constexpr int kLastSeatOnTheLeft = 3;
constexpr float kPopupGap = 50;
constexpr double kNameWidth = 3;

} // namespace

void showCoinOfGameType(const Node& badge) {
    const bool cash = g_gameGlobal->getGameType() == kCashGame;
    badge.get("img_coin_1").setVisible(cash);
    badge.get("img_coin_0").setVisible(!cash);
}

void TpHeadImgView::onCreate() {
    // The coin is chosen once, here; later updates change the amounts but not the coin.
    for (const auto* plate : {kMyPlate, kOtherPlate, kLeftPlate})
        showCoinOfGameType(get(plate));
    Node& avatar = get("head_bg");
    avatar.setSwallowTouches(false);
    avatar.onClick([this] { openPlayerPopup(); });

    get("img_dealer").setVisible(false);
    get("img_dealer_me").setVisible(false);
    updateHeadImgPlayerInfo();
    headmaskVisible();
}

void TpHeadImgView::initHeadImgPos(Vec2 pos) {
    panel_main().setPosition(pos);
}

void TpHeadImgView::updateHeadImgPlayerInfo(const std::optional<SimplePlayer>& playerInfo, Amount lastBetNum,
                                            bool isLeave) {
    playerInfo_ = playerInfo;
    const bool mine = posState_ == MY_VID;
    setVisible(playerInfo || isLeave);
    get("head_bg").setVisible(playerInfo.has_value());
    get("head_icon").setVisible(playerInfo.has_value());
    get(kMyPlate).setVisible(playerInfo && mine);
    get(kOtherPlate).setVisible(playerInfo && !mine);
    get(kLeftPlate).setVisible(!playerInfo && isLeave);
    // A leave ends here, before any text is written, so the left plate shows the amount from the
    // last update that had a record.
    if (!playerInfo)
        return;

    showAvatar(get("head_icon"), playerInfo->headImg);
    // Also written to the left plate while that is hidden, ready for a leave.
    const std::string amount = goldConvert(mine ? playerInfo->gold : lastBetNum);
    const Node& plate = get(mine ? kMyPlate : kOtherPlate);
    plate.get<Label>("txt_name").setText(seatName(playerInfo->playerName, kNameWidth));
    plate.get<Label>("txt_coin").setText(amount);
    get(kLeftPlate).get<Label>("txt_coin").setText(amount);
}

void TpHeadImgView::resetBet() {
    get(kOtherPlate).get<Label>("txt_coin").setText("0");
}

void TpHeadImgView::hideLeftAmount() {
    get(kLeftPlate).setVisible(false);
}

void TpHeadImgView::dealerVisible(bool visible) {
    get(posState_ == MY_VID ? "img_dealer_me" : "img_dealer").setVisible(visible);
}

void TpHeadImgView::headmaskVisible(bool visible) {
    get("head_Mask").setVisible(visible);
}

void TpHeadImgView::playAnimation(ShowState state) {
    Node& holder = get("node_amt");
    // Emptied first, so a repeated state starts its effect afresh and a state without a branch
    // below leaves nothing.
    holder.removeAllChildren();
    if (state == STATE_SHOW_WIN) {
        showWinnerEffect(holder);
    } else if (state == STATE_SHOW_WAIT_ATTACK || state == STATE_SHOW_WAIT_DEFENCE) {
        auto& ring = holder.add<Layout>("dh_patti_battle/amt_reqshow.csb");
        ring.setSpeed(0.5);
        ring.play("animation0", Play::Loop);
    }
}

void TpHeadImgView::openPlayerPopup() {
    if (!playerInfo_ || GamePlayerLayer::openAt(posState_))
        return;
    const int seat = KwUtils::getClientTablePos(playerInfo_->tablePos);
    if (seat == MY_VID)
        return;
    Node& avatar = get("head_bg");
    // The popup hangs on the running scene, not on this view, hence the avatar's world position
    // below.
    Node& bg = director().runningScene()->add<GamePlayerLayer>(*playerInfo_, avatar).get("bg");
    // A popup 400 wide gives 200 + 50 = 250, added to x for seats up to 3 and subtracted for
    // higher ones.
    const float reach = bg.size().width / 2 + kPopupGap;
    bg.setPosition(avatar.worldPosition() + Vec2{seat <= kLastSeatOnTheLeft ? reach : -reach, 0});
}

} // namespace zq::teenpatti
