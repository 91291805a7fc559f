#include "app/zelqorix/rummy/players/RmHeadView.h"

#include "app/global/format/Money.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/rummy/model/RmGameData.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

namespace zq::rummy {
namespace {

constexpr std::array<Color, 3> kClockColors{{{57, 255, 97}, {255, 242, 57}, {255, 57, 57}}};
constexpr int kAudibleSeconds = 5;
constexpr Amount kThousandsFrom = 1'000'000;
constexpr double kNameWidth = 3.5;
constexpr float kMyBubbleY = 125;
constexpr float kBubbleY = 150;
constexpr Vec2 kEmojiLift{0, 10};

} // namespace

void RmHeadView::onCreate() {
    get("Delar").setVisible(false);
    get("DelarSelf").setVisible(false);
    refreshClock(false);
    updateHeadImgPlayerInfo();
    dropVisible();
}

void RmHeadView::onExit() {
    ticker_.cancel();
    baseLayer::onExit();
}

bool RmHeadView::isMine() const {
    return posState_ == RmConstant::MY_VID;
}

void RmHeadView::updateHeadImgPlayerInfo(const std::optional<SimplePlayer>& player) {
    get("self").setVisible(player && isMine());
    get("nameBg").setVisible(player && !isMine());
    get("head").setVisible(player.has_value());
    if (!player)
        return;
    showAvatar(get("head"), player->headImg, "kw_game/rummy/res/headMask.png");
    get<Label>("nameBg/name").setText(seatName(player->playerName, kNameWidth));
    gold_ = player->gold;
    refreshGold(player->gold);
}

void RmHeadView::refreshGold(Amount gold) {
    const std::string text = gold < kThousandsFrom ? TransformGold(gold) : TransformGold(gold / 1000) + "K";
    get<Label>("self/gold").setText(text);
    get<Label>("nameBg/gold").setText(text);
}

void RmHeadView::dealerVisible(bool visible) {
    get(isMine() ? "DelarSelf" : "Delar").setVisible(visible);
}

void RmHeadView::dropVisible(bool visible, int points) {
    get("head_Mask").setVisible(visible);
    auto& label = get<Label>("dropState");
    label.setVisible(visible);
    label.setText(fmt::format("Drop\n{}", points));
}

void RmHeadView::refreshRemainScore() {
    if (RmGameData)
        get<Label>("score").setText(std::to_string(RmGameData->shownScore()));
}

void RmHeadView::refreshClock(bool on, int seconds) {
    auto& ring = get<RadialTimer>("progressNow");
    ring.stopAllActions();
    ticker_.cancel();
    get("loadingTimer").setVisible(on);
    if (!on)
        return;

    secondsLeft_ = std::max(seconds, 0);
    get<Label>("loadingTimerValue").setText(std::to_string(secondsLeft_));
    setClockStage(1);
    ring.setPercent(100);
    const double quarter = secondsLeft_ / 4.0;
    ring.run({act::progress(2 * quarter, 100, 50), act::call([this] { setClockStage(2); }),
              act::progress(quarter, 50, 25), act::call([this] { setClockStage(3); }), act::progress(quarter, 25, 0)});
    ticker_ = every(1, [this] { tickClock(); });
}

void RmHeadView::setClockStage(int stage) {
    get<RadialTimer>("progressNow").setImage(fmt::format("{}countdown{}.png", RmConstant::ResPath, stage));
    get<Label>("loadingTimerValue").setTextColor(kClockColors.at(stage - 1));
}

void RmHeadView::tickClock() {
    secondsLeft_ = std::max(secondsLeft_ - 1, 0);
    if (secondsLeft_ <= kAudibleSeconds && RmUtils::isMyTurn())
        RmUtils::playEffect(RmConstant::ClockEff);
    get<Label>("loadingTimerValue").setText(std::to_string(secondsLeft_));
    if (secondsLeft_ == 0)
        refreshClock(false);
}

void RmHeadView::showExpression(int index) {
    Node& container = get("container");
    if (const auto clip = numberedEntry(RmConstant::GAME_EXPRESSION_ACTION, index))
        showEmoji(container, container.size().center() + kEmojiLift, *clip);
}

void RmHeadView::systemChat(int index) {
    systemChat(numberedEntry(RmConstant::GAME_CHAT_CONTENT, index).value_or(std::to_string(index)));
}

void RmHeadView::systemChat(std::string_view text) {
    Node& bubble = get("chatTextBg");
    bubble.setY(isMine() ? kMyBubbleY : kBubbleY);
    showChatBubble(bubble, text, get("container").size().width / 2);
}

void RmHeadView::AnimationPlay(std::optional<HeadAnimation> state) {
    Node& holder = get("animationNode");
    holder.removeAllChildren();
    if (state == RmConstant::STATE_SHOW_WIN)
        showWinnerEffect(holder);
}

void RmHeadView::AnimationScore(Amount amount) {
    if (gold_)
        refreshGold(*gold_ += amount);
    Node& container = get("container");
    floatAmount(container, container.size().center(), amount);
}

} // namespace zq::rummy
