#include "app/zelqorix/rummy/players/RmHeadView.h"

#include "app/global/format/Money.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/rummy/model/RmGameData.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "engine/scene/Director.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Label.h"

#include <algorithm>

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
/// How far a floating amount rises, and what it keeps clear of.
constexpr float kFloatRise = 100;
constexpr float kFloatGap = 8;
/// Twice as far from another seat as from its own, so that a figure lowered under a seat still reads as its own seat's.
constexpr float kNeighbourGap = 2 * kFloatGap;
constexpr float kTopBarHeight = 92;
constexpr float kMyRibbonScale = 0.72f;
constexpr std::string_view kNotice = "TipsContent";

} // namespace

Rect risePath(Vec2 start, Size size, float rise) {
    return {start.x - size.width / 2, start.y - size.height / 2, size.width, size.height + rise};
}

Vec2 lowerUnder(Vec2 start, Size size, float rise, const std::vector<Rect>& boxes) {
    for (bool lowered = true; lowered;) {
        lowered = false;
        for (const Rect& box : boxes) {
            // Only ever down: summed in floats, the rise may end a hair into the box that it was lowered under.
            const float under = box.y - rise - size.height / 2;
            if (under < start.y && risePath(start, size, rise).intersects(box)) {
                start.y = under;
                lowered = true;
            }
        }
    }
    return start;
}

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
    if (state != RmConstant::STATE_SHOW_WIN)
        return;
    showWinnerEffect(holder);
    if (isMine()) {
        // In the corner, beside my balance: the rays and stars would leave the screen on one side and cross the
        // balance on the other, and the ribbon keeps within the avatar's reach.
        holder.get("rays").setVisible(false);
        holder.get("stars").setVisible(false);
        holder.get("ribbonBand").setScale(kMyRibbonScale);
    }
}

void RmHeadView::AnimationScore(Amount amount) {
    if (gold_)
        refreshGold(*gold_ += amount);
    Node& container = get("container");
    Node& label = floatAmount(container, container.size().center(), amount);

    // Beside the seat, on the side of the table's middle, clear of its face and its name or balance: from level with
    // its foot to level with its head, or as near to that as the screen and the top bar let it. A seat that stands in
    // the way ends the rise just under it.
    const Rect head = get("container/headBg").worldBox();
    float left = head.x;
    float right = head.right();
    float top = head.top();
    for (const auto* name : {"container/headBg/nameBg", "container/self"}) {
        if (const Node& part = get(name); part.shown()) {
            left = std::min(left, part.worldBox().x);
            right = std::max(right, part.worldBox().right());
            top = std::max(top, part.worldBox().top());
        }
    }
    const Size size = label.worldBox().size();
    const Size screen = director().visibleSize();
    const float ceiling = screen.height - kTopBarHeight - kFloatRise - size.height / 2;
    const float floor = size.height / 2 + kFloatGap;
    const bool onLeft = head.center().x < screen.width / 2;
    const float x = onLeft ? right + kFloatGap + size.width / 2 : left - kFloatGap - size.width / 2;
    const float y = std::max(std::min(head.center().y - kFloatRise, ceiling), floor);
    Vec2 start = lowerUnder({x, y}, size, kFloatRise, neighbours());
    // A gain is handed out as the payout ends, and the next game's countdown takes the table's notice before it has
    // risen. Where the notice stands beside the seat, such a figure rises from the top of the seat, over its inner
    // edge.
    const Node* notice = findNotice();
    if (notice && (amount > 0 || notice->shown()) &&
        risePath(start, size, kFloatRise).intersects(notice->worldBox().inset(-kFloatGap, -kFloatGap)))
        start = {onLeft ? right - size.width / 2 : left + size.width / 2, top + kFloatGap + size.height / 2};
    label.setPosition(container.toLocal(start));
}

const Node* RmHeadView::findNotice() const {
    for (const Node* node = parent(); node; node = node->parent())
        if (const Node* notice = node->find(kNotice))
            return notice;
    return nullptr;
}

std::vector<Rect> RmHeadView::neighbours() const {
    std::vector<Rect> boxes;
    if (!parent())
        return boxes;
    for (const Node* node : parent()->children()) {
        const auto* seat = dynamic_cast<const RmHeadView*>(node);
        if (!seat || seat == this || !seat->shown() || !seat->getResourceNode())
            continue;
        for (const auto* name : {"container/headBg", "container/headBg/nameBg", "container/self"})
            if (const Node& part = seat->get(name); part.shown())
                boxes.push_back(part.worldBox().inset(-kNeighbourGap, -kNeighbourGap));
    }
    return boxes;
}

} // namespace zq::rummy
