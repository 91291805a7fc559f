/*
 * Turns the server's tier records into rows of labelled text for the room list. Each record
 * carries a JSON text with extra settings, which decides whether the tier is practice or cash and
 * supplies some of the figures. The game rule then selects which cells are made, and their label
 * names must match those in that game's row template. A tier whose cells cannot be made is
 * dropped, and the rest keep their order.
 */
#include "app/lobby/rooms/RoomTiers.h"

#include "app/global/GameConstant.h"
#include "app/global/format/Money.h"
#include "app/global/format/Strings.h"
#include "app/msg/LobbyMsgs.h"
#include "engine/core/Json.h"

#include <array>
#include <charconv>
#include <fmt/core.h>

namespace zq {
namespace {

using Cells = std::optional<std::vector<RoomTier::Cell>>;

constexpr std::array<std::string_view, 4> NameConfig = {"Primary", "Junior", "Senior", "Practice"};
/// The most that a Rummy hand can lose.
constexpr int kFullCountPoints = 80;

/// In rupees, to 14 significant digits and never with an exponent.
std::string multipleOf(Amount boot, double times) {
    // Rounding to 14 digits removes binary noise before the shortest text is written: a boot of 10
    // times 3 gives 0.30000000000000004, which becomes "0.3". The second conversion is needed
    // because the first may print large values with an exponent.
    const auto rounded = parseNumber(fmt::format("{:.14g}", static_cast<double>(boot) / 100 * times));
    std::array<char, 64> text;
    const auto [end, error] = std::to_chars(text.begin(), text.end(), rounded.value_or(0), std::chars_format::fixed);
    // A number too long for the buffer gives an empty text instead of a cut one.
    return error == std::errc() ? std::string(text.begin(), end) : std::string();
}

Cells teenPattiCells(const GoldGameProperty& tier, const Json& deserved) {
    const auto maxChaal = jsonField<double>(deserved, "maxChaal");
    const auto maxPot = jsonField<double>(deserved, "maxPot");
    // Both limits are multiples of the boot and have no default, so a tier that lacks either is
    // left out.
    if (!maxChaal || !maxPot)
        return std::nullopt;
    return {{{"Text_boot", TransformGold(tier.dizhu)},
             {"Text_minbuyin", TransformGold(tier.minLimit)},
             {"Text_maxchaal", multipleOf(tier.dizhu, *maxChaal)},
             {"Text_maxpot", multipleOf(tier.dizhu, *maxPot)}}};
}

Cells rummyCells(const GoldGameProperty& tier, const Json& deserved) {
    // A missing level becomes 0 and fails the range check just as 5 does. Levels 1 to 4 pick the
    // name at `level - 1`.
    const int level = jsonField<int>(deserved, "level").value_or(0);
    if (level < 1 || level > std::ssize(NameConfig))
        return std::nullopt;
    // The minimum entry is the point value times a full hand: 5 is 0.05 rupees a point, and 80
    // points make "4".
    return {{{"Name", std::string(NameConfig[level - 1])},
             {"MaxPlayers", std::to_string(tier.playerNum)},
             {"PointValue", TransformGold(tier.dizhu)},
             {"MinEntry", multipleOf(tier.dizhu, kFullCountPoints)}}};
}

Cells cellsOf(int gameRule, const GoldGameProperty& tier, const Json& deserved) {
    switch (gameRule) {
    case g_gameConstant::GAME_PLAY_RULE_ZQX_TF:
    case g_gameConstant::GAME_PLAY_RULE_ZQX_JOKER:
    case g_gameConstant::GAME_PLAY_RULE_ZQX_AK47: return teenPattiCells(tier, deserved);
    case g_gameConstant::GAME_PLAY_RULE_ZQX_RUMMY: return rummyCells(tier, deserved);
    default: return std::nullopt;
    }
}

} // namespace

std::vector<RoomTier> listTiers(const std::vector<GoldGameProperty>& gameList, int gameRule, bool practice) {
    std::vector<RoomTier> tiers;
    for (const GoldGameProperty& tier : gameList) {
        const Json deserved = parseJson(tier.deserved).value_or(Json());
        // This compares an optional with a bool, so a missing flag equals neither value and the
        // tier appears in neither list. Settings that fail to parse end the same way.
        if (jsonField<bool>(deserved, "isPratice") != practice)
            continue;
        if (auto cells = cellsOf(gameRule, tier, deserved))
            tiers.push_back({tier.roomID, tier.minLimit, std::move(*cells)});
    }
    return tiers;
}

} // namespace zq
