#pragma once

#include <optional>
#include <string_view>

namespace zq {

/// SUBGAME_TYPE_MAHJONG or SUBGAME_TYPE_PUKE.
[[nodiscard]] int getSubGameType(int kindId);
[[nodiscard]] std::optional<std::string_view> getPlayRuleName(int gameRule);
[[nodiscard]] std::string_view getGoldGameDesc(int level);

// By MATCH_AWARD_TYPE.
[[nodiscard]] std::string_view getItemNameStr(std::optional<int> awardType);
[[nodiscard]] std::optional<std::string_view> getAwardIcon(int awardType);
[[nodiscard]] std::optional<std::string_view> getAwardName(int awardType);

/// Whether a game's voices speak in dialect; a stored choice.
[[nodiscard]] bool isFyType(int gameRule);
void setFyType(int gameRule, bool dialect);

} // namespace zq
