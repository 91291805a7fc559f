#include "app/zelqorix/common/SeatEffects.h"

#include "app/global/format/Money.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq {
namespace {

constexpr int kAvatarCount = 24;
constexpr int kEffectZ = 100;
constexpr auto kEmojiName = "expressionAct";

std::string_view propName(int itemID) {
    switch (itemID) {
    case 10002: return "ganbei";
    case 10003: return "jidan";
    case 10004: return "zhadan";
    default: return "feiwen";
    }
}

Skeleton& addSkeleton(Node& parent, Vec2 position, const std::string& stem) {
    auto& skeleton = parent.addChild(create<Skeleton>(stem + ".json", stem + ".atlas"), kEffectZ);
    skeleton.setPosition(position);
    return skeleton;
}

} // namespace

std::optional<std::string_view> numberedEntry(std::span<const std::string_view> list, int number) {
    if (number < 1 || number > std::ssize(list))
        return std::nullopt;
    return list[number - 1];
}

std::string numberedAvatar(int headImg) {
    const int wrapped = headImg % kAvatarCount;
    return fmt::format("kw_common/res/head/{}.png", wrapped > 0 ? wrapped : wrapped + kAvatarCount);
}

void showEmoji(Node& parent, Vec2 position, std::string_view clip) {
    if (Node* former = parent.child(kEmojiName))
        former->removeFromParent();
    Skeleton& emoji = addSkeleton(parent, position, "spine/expression/biaoqingdonghua");
    emoji.setName(kEmojiName);
    emoji.play(clip, Play::Loop);
    emoji.run({act::delay(2), act::removeSelf()});
}

void showChatBubble(Node& bubble, std::string_view text, float x) {
    constexpr float kPadding = 30;
    constexpr float kScreenMargin = 8;

    auto& label = bubble.get<Label>("text");
    label.setText(text);
    bubble.setSize({label.textSize().width + kPadding, bubble.size().height});
    label.setX(bubble.size().width / 2);

    bubble.setX(x);
    const Rect box = bubble.worldBox();
    const float overLeft = std::max(0.f, kScreenMargin - box.x);
    const float overRight = std::max(0.f, box.right() + kScreenMargin - director().visibleSize().width);
    bubble.setX(x + overLeft - overRight);

    bubble.stopAllActions();
    bubble.setVisible(true);
    bubble.run({act::delay(3), act::hide()});
}

void floatAmount(Node& parent, Vec2 position, Amount amount, double linger) {
    const bool gain = amount > 0;
    const auto font = gain ? "kw_common/res/font/win_number.fnt" : "kw_common/res/font/lose_number.fnt";
    auto& label = parent.addChild(create<BitmapLabel>(font, (gain ? "+" : "") + TransformGold(amount)), kEffectZ);
    label.setPosition(position);
    label.run({act::moveBy(1, {0, 100}, Ease::SineInOut), act::delay(linger), act::removeSelf()});
}

void throwProp(Node& parent, Vec2 from, Vec2 to, int itemID) {
    Skeleton& prop = addSkeleton(parent, from, fmt::format("spine/{0}/{0}", propName(itemID)));
    prop.play("animation1");
    prop.queue("animation2");
    prop.run({act::moveTo(1, to, Ease::SineInOut), act::delay(2), act::removeSelf()});
}

void showWinnerEffect(Node& holder) {
    auto& effect = holder.add<Layout>("dh_patti_winner/amt_winner.csb");
    effect.setSpeed(0.5);
    effect.play("animation0");
    effect.run({act::delay(2), act::removeSelf()});
}

void showWinBanner(Node& parent, double linger) {
    Skeleton& banner = addSkeleton(parent, parent.toLocal(director().visibleSize().center()), "spine/gamePkWin/Win");
    banner.onEvent([&banner, linger](std::string_view) { banner.run({act::delay(linger), act::removeSelf()}); });
    banner.play("animation");
}

} // namespace zq
