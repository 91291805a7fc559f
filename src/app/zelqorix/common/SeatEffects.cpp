/*
 * Builds the effects that seats share, and sends what the local player says or throws. An added
 * effect goes under the parent that the caller gives and gets timed actions that end by removing
 * it, so the caller has nothing to clean up. The chat bubble is the caller's own node and is
 * hidden instead. `ontoScreen` keeps the screen's limits for both `chatBubbleBox` and
 * `showChatBubble`, so that the two agree on the place.
 */
#include "app/zelqorix/common/SeatEffects.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameGlobal.h"
#include "app/global/format/DisplayText.h"
#include "app/global/format/Money.h"
#include "app/global/format/Validators.h"
#include "app/msg/Records.h"
#include "app/msg/TableMsgs.h"
#include "app/network/Link.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {
namespace {

constexpr int kEffectZ = 100;
constexpr auto kEmojiName = "expressionAct";

struct Prop {
    int itemID;
    std::string_view name;
};

// The first entry also stands in for an unknown `itemID`, so its place matters.
constexpr Prop kProps[] = {{10001, "feiwen"}, {10002, "ganbei"}, {10003, "jidan"}, {10004, "zhadan"}};

Prop propOf(int itemID) {
    const auto* prop = std::ranges::find(kProps, itemID, &Prop::itemID);
    return prop == std::end(kProps) ? kProps[0] : *prop;
}

// `stem` is the path without its ending, which the skeleton and its atlas share.
Skeleton& addSkeleton(Node& parent, Vec2 position, const std::string& stem) {
    auto& skeleton = parent.addChild(create<Skeleton>(stem + ".json", stem + ".atlas"), kEffectZ);
    skeleton.setPosition(position);
    return skeleton;
}

} // namespace

void sendTalk(TalkType type, int number, int target) {
    TalkingInGameMsg talk{.playerPos = g_gameGlobal->getMyTablePos(),
                          .playerSex = g_gameGlobal->getMyselfInfo().sex,
                          .msgType = static_cast<int>(type),
                          .msgNo = number};
    // `unused0` carries the target in spite of its name; the rummy table reads it back from there
    // for a prop.
    talk.unused0 = target;
    sendMsg(talk);
}

std::optional<std::string_view> numberedEntry(std::span<const std::string_view> list, int number) {
    if (number < 1 || number > std::ssize(list))
        return std::nullopt;
    return list[number - 1];
}

std::string numberedAvatar(int headImg) {
    // The remainder keeps the sign of `headImg`: 25 gives 1, 24 gives 0 and so 24, and -1 gives
    // 23.
    const int wrapped = headImg % kAvatarCount;
    return fmt::format("kw_common/res/head/{}.png", wrapped > 0 ? wrapped : wrapped + kAvatarCount);
}

void showAvatar(Node& target, int headImg, std::string_view mask) {
    createCircleSprite(numberedAvatar(headImg), mask, target);
}

std::string seatName(std::string_view playerName, double width) {
    return cutStringLength(RejectChinese(playerName), width);
}

std::string propIcon(int itemID) {
    return fmt::format("kw_common/res/playerProp/prop_{}.png", propOf(itemID).itemID);
}

void showEmoji(Node& parent, Vec2 position, std::string_view clip) {
    // A parent shows one emoji at a time, found again by its name.
    if (Node* former = parent.child(kEmojiName))
        former->removeFromParent();
    Skeleton& emoji = addSkeleton(parent, position, "spine/expression/biaoqingdonghua");
    emoji.setName(kEmojiName);
    emoji.play(clip, Play::Loop);
    emoji.run({act::delay(2), act::removeSelf()});
}

namespace {

constexpr float kBubblePadding = 30;
constexpr float kScreenMargin = 8;

/// How far the screen pushes a bubble of that box back onto it.
Vec2 ontoScreen(const Rect& box) {
    // A box that sticks out 20 on the right is moved by -20, one that sticks out 20 on the left by
    // +20. One that sticks out on both sides ends up centred. Vertically only the top is held.
    const Rect screen = Rect::of(director().visibleSize()).inset(kScreenMargin, kScreenMargin);
    return {std::max(0.f, screen.x - box.x) - std::max(0.f, box.right() - screen.right()),
            -std::max(0.f, box.top() - screen.top())};
}

} // namespace

Rect chatBubbleBox(const Node& bubble, std::string_view text, float x) {
    const Rect now = bubble.worldBox();
    // The text is measured in the bubble's own units, and this scale turns them into the screen's.
    const float scale = now.width / bubble.size().width;
    const float width = (measureText(text, bubble.get<Label>("text").style()).width + kBubblePadding) * scale;
    // `x` lies in the parent's space, while the box is wanted in the screen's.
    const float anchorX = bubble.parent() ? bubble.parent()->toWorld({x, bubble.position().y}).x : x;
    const Rect box{anchorX - bubble.anchor().x * width, now.y, width, now.height};
    const Vec2 shift = ontoScreen(box);
    return {box.x + shift.x, box.y + shift.y, box.width, box.height};
}

void showChatBubble(Node& bubble, std::string_view text, float x) {
    auto& label = bubble.get<Label>("text");
    label.setText(text);
    // The label needs its text first, since the bubble's width comes from it: a text 170 wide
    // gives a bubble of 200.
    bubble.setSize({label.textSize().width + kBubblePadding, bubble.size().height});
    label.setX(bubble.size().width / 2);

    bubble.setX(x);
    // The bubble already stands at `x` with its new size, so its box tells how far it sticks out.
    const Vec2 shift = ontoScreen(bubble.worldBox());
    bubble.setPosition(bubble.position() + shift);
    if (Node* tail = bubble.child("tail"))
        tail->setX(bubble.size().width / 2 - shift.x);

    // Otherwise the pending hide of an earlier text would cut this one short.
    bubble.stopAllActions();
    bubble.setVisible(true);
    bubble.run({act::delay(3), act::hide()});
}

Node& floatAmount(Node& parent, Vec2 position, Amount amount, double linger, std::optional<float> ceiling) {
    // An amount of 0 counts as a loss and gets no plus sign.
    const bool gain = amount > 0;
    const auto font = gain ? "kw_common/res/font/win_number.fnt" : "kw_common/res/font/lose_number.fnt";
    auto& label = parent.addChild(create<BitmapLabel>(font, (gain ? "+" : "") + TransformGold(amount)), kEffectZ);
    label.setPosition(position);
    // A seat at the top edge starts its amount lower, so that it does not rise out of sight or over the top bar.
    const float top = ceiling.value_or(director().visibleSize().height);
    // The label's top is measured at its final position. With the limit at 700, a top at 650 would
    // rise to 750, so the label starts 50 lower.
    label.setY(position.y - std::max(0.f, label.worldBox().top() + kAmountRise - top));
    label.run({act::moveBy(1, {0, kAmountRise}, Ease::SineInOut), act::delay(linger), act::removeSelf()});
    return label;
}

void throwProp(Node& parent, Vec2 from, Vec2 to, int itemID) {
    const std::string stem = fmt::format("spine/{0}/{0}", propOf(itemID).name);
    Skeleton& prop = addSkeleton(parent, from, stem);
    prop.play("animation1");
    prop.queue("animation2");
    // The sound plays on arrival, a second after this function has returned, so the callback keeps
    // its own copy of `stem`.
    prop.run({act::moveTo(1, to, Ease::SineInOut), act::call([stem] { g_AudioMgrInst->playSFX(stem + ".mp3"); }),
              act::delay(2), act::removeSelf()});
}

void showWinnerEffect(Node& holder) {
    auto& effect = holder.add<Layout>("dh_patti_winner/amt_winner.csb");
    effect.setSpeed(0.5);
    effect.play("animation0");
    effect.run({act::delay(2), act::removeSelf()});
}

void showWinBanner(Node& parent, double linger) {
    Skeleton& banner = addSkeleton(parent, parent.toLocal(director().visibleSize().center()), "spine/gamePkWin/Win");
    // The listener is in place before the animation starts, so it misses no event. The event's
    // name is not looked at.
    banner.onEvent([&banner, linger](std::string_view) { banner.run({act::delay(linger), act::removeSelf()}); });
    banner.play("animation");
}

} // namespace zq
