#pragma once

#include "app/global/images/CircleSprite.h"
#include "app/msg/Amount.h"
#include "engine/scene/Node.h"

#include <span>

// What a seat shows alike at every card table. Points are in the space of the parent that is given.
namespace zq {

/// `msgType` of a `TalkingInGameMsg`.
enum class TalkType { Expression = 1, QuickText = 2, Voice = 3, Prop = 4 };

/// Sends what the local player says or throws; `target` is the server position that a prop is aimed at.
void sendTalk(TalkType type, int number, int target = 0);

/// Entry `number`, counted from 1, of a table's quick texts or emoji clips.
[[nodiscard]] std::optional<std::string_view> numberedEntry(std::span<const std::string_view> list, int number);

inline constexpr int kAvatarCount = 24;

/// The picture of an avatar number, which wraps round into 1 to `kAvatarCount`.
[[nodiscard]] std::string numberedAvatar(int headImg);

/// Draws that picture, round, into a sprite.
void showAvatar(Node& target, int headImg, std::string_view mask = kAvatarMask);

/// A name as a seat has room for: its plain characters, cut to `width` wide ones.
[[nodiscard]] std::string seatName(std::string_view playerName, double width);

/// The picture of a prop in the player popup. An unknown `itemID` is a kiss.
[[nodiscard]] std::string propIcon(int itemID);

/// Loops an emoji for 2 s, in place of the one that `parent` shows.
void showEmoji(Node& parent, Vec2 position, std::string_view clip);

/// Shows a bubble for 3 s, fitted to its label "text" and centred on `x` as far as the screen allows.
/// Its "tail" keeps pointing at `x`.
void showChatBubble(Node& bubble, std::string_view text, float x);
/// Where that bubble would stand on the screen, without showing it.
[[nodiscard]] Rect chatBubbleBox(const Node& bubble, std::string_view text, float x);

/// How far a gain or a loss rises.
inline constexpr float kAmountRise = 100;

/// Floats a gain or a loss upwards for 1 s, and leaves it standing for `linger` seconds. It starts lower where its rise
/// would take its top past `ceiling` (on the screen, the screen's top when none is given). Gives the label, which the
/// caller may still move before it rises.
Node& floatAmount(Node& parent, Vec2 position, Amount amount, double linger = 0,
                  std::optional<float> ceiling = std::nullopt);

/// Throws an interactive prop. An unknown `itemID` throws a kiss.
void throwProp(Node& parent, Vec2 from, Vec2 to, int itemID);

/// The winner's crown of light, at the origin of `holder`, for 2 s.
void showWinnerEffect(Node& holder);

/// The local player's "You win" banner, at the centre of the screen. It goes `linger` seconds after its keyed event.
void showWinBanner(Node& parent, double linger = 0);

} // namespace zq
