#pragma once

#include "engine/core/Events.h"
#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq::teenpatti {

/// A seat's part in the round. The numbers travel in the deal message.
enum class PlayerState {
    TP_STATE_ERROR = -1, ///< Not dealt in.
    TP_STATE_NONE = 0,   ///< Playing.
    TP_STATE_QUIT_CARD = 1,
    TP_STATE_SHOW_FAIL = 2,
    TP_STATE_AUDIENCE = 3,
};

/// A seat's part in a show.
enum class ShowState {
    STATE_SHOW_NONE,
    STATE_SHOW_WAIT_ATTACK,
    STATE_SHOW_WAIT_DEFENCE,
    STATE_SHOW_WIN,
    STATE_SHOW_FAIL,
};

/// A word about one seat. An empty one only tells the local seat to look at the stakes again.
struct CardStateTag {
    static constexpr std::string_view kSeen = "Seen";
    static constexpr std::string_view kPacked = "Packed";
    static constexpr std::string_view kLose = "LOSE";
    static constexpr std::string_view kSideshow = "Sideshow";
    static constexpr std::string_view kDeclined = "Declined";
    static constexpr std::string_view kShow = "Show";

    std::string_view content;
    int posState = 0;
    /// Leaves the labels on the hand as they are.
    bool isChange = false;
};

struct SeeButtonChange {
    bool isShow = false;
    /// The deal animation shows the button instead.
    bool goAmt = false;
};

/// The fixed vocabulary of the Teen Patti table. What a room configures is in `gamedata`.
namespace TpConstant {

using enum PlayerState;
using enum ShowState;

inline constexpr std::string_view CsbPath = "kw_game/tp/csd/";
inline constexpr std::string_view ResPath = "kw_game/tp/res/";
inline constexpr std::string_view PokerResPath = "kw_common/res/poker/";

/// The paths of a file in those three folders.
[[nodiscard]] std::string csb(std::string_view file);
[[nodiscard]] std::string res(std::string_view file);
[[nodiscard]] std::string pokerRes(std::string_view file);

inline constexpr int MAX_PLAYER_NUM = 5;
inline constexpr int MY_VID = 1;
inline constexpr int HAND_CARD_NUM = 3;
inline constexpr int CD_TIMER = 15;
inline constexpr double CHIP_FLY_TIME = 1;
inline constexpr double CHIP_FLY_TIME_BET = 0.45;
inline constexpr int TABEL_CHIP_NUMBER = 150;

// On the queued bus.
inline constexpr EventKey<CardStateTag> EVENT_CARD_STATE_UPDATE{"EVENT_CARD_STATE_UPDATE"};
inline constexpr EventKey<SeeButtonChange> EVENT_HIDE_SHOW_BTN_SEE{"EVENT_HIDE_SHOW_BTN_SEE"};
inline constexpr EventKey<> EVENT_CLOSE_SHOW_BOX{"EVENT_CLOSE_SHOW_BOX"};

inline constexpr int COLOR_FANG = 0;
inline constexpr int COLOR_MEI = 1;
inline constexpr int COLOR_RED = 2;
inline constexpr int COLOR_BLACK = 3;

inline constexpr std::uint8_t JOKER_SMALL = 0x41;
inline constexpr std::uint8_t JOKER_BIG = 0x42;
inline constexpr std::array JOKER_CARDS{JOKER_SMALL, JOKER_BIG};

/// The pictures of a card face, by suit, and where they stand as fractions of the face.
struct CardAttribute {
    std::array<std::string_view, 4> SmallColor, BigColor;
    /// "%d" stands for the rank.
    std::array<std::string_view, 4> CardValue;
    struct {
        Vec2 vp, sp, spjoker;
    } Pos;
};

inline constexpr CardAttribute CARD_ATTRIBUTE{
    .SmallColor{"poker_diamond_small.png", "poker_club_small.png", "poker_heart_small.png", "poker_spade_small.png"},
    .BigColor{"poker_diamond_big.png", "poker_club_big.png", "poker_heart_big.png", "poker_spade_big.png"},
    .CardValue{"poker_red_%d.png", "poker_black_%d.png", "poker_red_%d.png", "poker_black_%d.png"},
    .Pos{.vp{0.18f, 0.85f}, .sp{0.18f, 0.65f}, .spjoker{0.13f, 0.72f}},
};

/// By suit: jack, queen, king.
inline constexpr std::array<std::array<std::string_view, 3>, 4> CARD_BIG_JQK{{
    {"poker_red_Jack.png", "poker_red_Queen.png", "poker_red_King.png"},
    {"poker_black_Jack.png", "poker_black_Queen.png", "poker_black_King.png"},
    {"poker_red_Jack.png", "poker_red_Queen.png", "poker_red_King.png"},
    {"poker_black_Jack.png", "poker_black_Queen.png", "poker_black_King.png"},
}};

/// In the order of `JOKER_CARDS`: the small mark, then the large picture.
inline constexpr std::array<std::array<std::string_view, 2>, 2> CARD_SHOW_JOKER{{
    {"poker_red_joker1.png", "poker_red_joker2.png"},
    {"poker_black_joker1.png", "poker_black_joker2.png"},
}};

// Messages number the entries of these three lists from 1.

inline constexpr std::array<std::string_view, 7> GAME_CHAT_CONTENT{
    "Hello", "Play Fast", "Hahaha", "I Win", "Thank You", "Well Played", "Good Lucky",
};

inline constexpr std::array<std::string_view, 12> GAME_EXPRESSION_ACTION{
    "bq6_liukoushui", "bq1_daxiao", "bq4_dahaqian", "bq2_hanyan",    "bq12_yun", "bq10_jiong",
    "bq8_damuzhi",    "bq3_fanzao", "bq7_yaobaiqi", "bq5_shaoxiang", "bq9_fanu", "bq11_shihua",
};

inline constexpr std::array<std::string_view, 6> GAME_CARD_TYPE{
    "kw_game/tp/res/img_game_1high.png", "kw_game/tp/res/img_game_2pair.png", "kw_game/tp/res/img_game_3color.png",
    "kw_game/tp/res/img_game_4run.png",  "kw_game/tp/res/img_game_5pure.png", "kw_game/tp/res/img_game_6set.png",
};

/// The picture of a hand type; nothing for a code without one.
[[nodiscard]] std::optional<std::string_view> getCardType(int cardType);

/// The badge of a game rule, under `ResPath`; nothing for a rule without one.
[[nodiscard]] std::optional<std::string_view> DESK_ICON(int gameRule);

} // namespace TpConstant
} // namespace zq::teenpatti
