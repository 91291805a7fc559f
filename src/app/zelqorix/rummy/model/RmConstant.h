#pragma once

#include "app/zelqorix/rummy/model/Melds.h"
#include "app/zelqorix/rummy/model/RmEvents.h"
#include "engine/core/Geometry.h"

#include <array>

namespace zq::rummy {

enum class RoundState {
    /// Before the first deal and between games.
    STATE_NONE = 1,
    /// My hand is declared.
    STATE_WAIT,
    /// Nothing is asked of me.
    STATE_PLAY,
    /// I am to draw.
    STATE_MO,
    /// I am to discard or finish.
    STATE_CHU,
    STATE_DECLARE,
    STATE_DROPED,
};

enum class HeadAnimation { STATE_SHOW_WIN };

/// Frames in `PokerResPath`; a card has either `big` or `big2`, and what it lacks is empty.
struct CardRow {
    std::string name;
    std::string value;
    std::string small;
    std::string big;
    std::string big2;
};

struct TypeRow {
    /// The frame of the status strip.
    std::string path;
    /// With `score` it has a slot for the group's points.
    std::string_view text;
    bool score = false;
};

namespace RmConstant {

using enum GroupType;
using enum RoundState;
using enum HeadAnimation;

inline constexpr std::string_view CsbPath = "kw_game/rummy/csd/";
inline constexpr std::string_view ResPath = "kw_game/rummy/res/";
inline constexpr std::string_view StatusResPath = ResPath;
inline constexpr std::string_view PokerResPath = "kw_common/res/poker/";
inline constexpr std::string_view SoundPath = "kw_game/rummy/sound/";

/// The local player's screen seat.
inline constexpr int MY_VID = 1;
inline constexpr int MAX_PLAYER_NUM = 5;
/// The seconds of a turn, until a deal says otherwise.
inline constexpr int CD_TIMER = 15;
/// No hand loses more.
inline constexpr int kMaxScore = 80;

inline constexpr struct {
    Color ordinary{255, 255, 255};
    Color wild{240, 240, 160};
} WildColor;

inline constexpr struct {
    Color met{250, 215, 122};
    Color unmet{171, 132, 103};
} ConditionColor;

inline constexpr struct {
    Color open{255, 255, 255};
    Color closed{127, 127, 127};
} BtnColor;

inline constexpr std::string_view GameBG = "kw_game/rummy/sound/game_bg.mp3";
inline constexpr std::string_view SendCards = "kw_game/rummy/sound/send_cards.mp3";
inline constexpr std::string_view ShowWild = "kw_game/rummy/sound/show_wild.mp3";
inline constexpr std::string_view MoTips = "kw_game/rummy/sound/mo_tips.mp3";
inline constexpr std::string_view MoCard = "kw_game/rummy/sound/mo_card.mp3";
inline constexpr std::string_view ChuCard = "kw_game/rummy/sound/chu_card.mp3";
inline constexpr std::string_view SelectCard = "kw_game/rummy/sound/select_card.mp3";
inline constexpr std::string_view ClockEff = "kw_game/rummy/sound/clock.mp3";
inline constexpr std::string_view YouWin = "kw_game/rummy/sound/you_win.mp3";

inline constexpr auto GAME_CHAT_CONTENT = std::to_array<std::string_view>(
    {"Hello", "Play Fast", "Nice Meld", "Just One More Card", "Thank You", "Well Played", "Good Luck"});

inline constexpr auto GAME_EXPRESSION_ACTION = std::to_array<std::string_view>(
    {"bq6_liukoushui", "bq1_daxiao", "bq4_dahaqian", "bq2_hanyan", "bq12_yun", "bq10_jiong", "bq8_damuzhi",
     "bq3_fanzao", "bq7_yaobaiqi", "bq5_shaoxiang", "bq9_fanu", "bq11_shihua"});

/// Nothing for a byte that is no card.
[[nodiscard]] std::optional<CardRow> CardConfig(Card card);
[[nodiscard]] TypeRow TypeConfig(GroupType type);

/// The path of one of the table's layouts.
[[nodiscard]] inline std::string csb(std::string_view file) {
    return std::string(CsbPath).append(file);
}

} // namespace RmConstant
} // namespace zq::rummy
