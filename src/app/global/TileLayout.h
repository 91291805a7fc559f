/*
 * Fixes the tile table's positions, scales and picture cut-outs at compile time. Many positions
 * are subtracted from `kDesignSize`, so they keep their distance from the far edge if the design
 * size changes. `CARD_NODE_CONFIG` gathers the values that depend on face style and seat: its
 * entries take their `huaStartPos` from the constants above and otherwise set only what departs
 * from the defaults in `CardNodeConfig`.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <string_view>

/// The geometry of the tile table, in design units.
namespace zq::g_gameConstant {

inline constexpr float BIG_HAND_CARD_SCALE = 0.1f;
inline constexpr float MYSELF_MENU_POSITION_Y = 200;
inline constexpr float MYSELF_MENU_POSITION_END_X = kDesignSize.width - 220;
inline constexpr float MYSELF_EX_MENU_POSITION_Y = 300;
inline constexpr float MYSELF_EX_OP_BTN_POSTION_IN_X = kDesignSize.width / 2;
inline constexpr float MYSELF_EX_OP_BTN_POSTION_LINE_OFFSET = 110;
inline constexpr float MYSELF_MENU_OPER_SPRITE_SCALE = 0.8f;
inline constexpr float BUTTON_X = kDesignSize.width - 60;
inline constexpr float PLAYER_INFO_OFFSET_X = 60;
inline constexpr float PLAYER_INFO_OFFSET_Y = 40;
inline constexpr float HEAD_IMG_OFFSET_X = 12;
inline constexpr float HEAD_IMG_OFFSET_Y = 12;
inline constexpr float LAIZI_SCALE = 0.5f;
inline constexpr float LAIZI_START_POS_X = 48;
inline constexpr float LAIZI_START_POS_Y = kDesignSize.height - 64;
inline constexpr float LAIZI_OFFSET_X = 44;
inline constexpr float THREE_PLAYER_MY_CHUCARD_OFFSET_Y = 24;
// Also the default of `newCardDistance`, so a change here reaches the table entries that do not
// set their own.
inline constexpr float OTHER_NEW_CARD_OFFSET = 10;
inline constexpr float HU_LIST_POS_X = kDesignSize.width / 2;
inline constexpr float HU_LIST_POS_Y = 220;
inline constexpr float TING_LIST_POS_X = kDesignSize.width / 2;
// Shares its x with the other list and lies 40 units from it in y (220 against 180); moving one
// alone changes that gap.
inline constexpr float TING_LIST_POS_Y = 180;
inline constexpr float MYSELF_BUHUA_POS_X = 200;
inline constexpr float MYSELF_BUHUA_POS_Y = 150;
inline constexpr float RIGHT_TABLE_BUHUA_POS_X = kDesignSize.width - 240;
// Serves the left seat too, in both face styles, so a change moves both sides.
inline constexpr float RIGHT_TABLE_BUHUA_POS_Y = 220;
inline constexpr float OPPISITE_TABLE_BUHUA_POS_X = kDesignSize.width - 360;
inline constexpr float OPPISITE_TABLE_BUHUA_POS_Y = kDesignSize.height - 120;
// Mirrors the right seat, which is 240 short of the full width; change both to keep the sides
// symmetrical.
inline constexpr float LEFT_TABLE_BUHUA_POS_X = 240;

// The image name is only viewed, not owned, so its text must outlive the entry. The string
// literals in the table last for the whole run.
struct TileShadow {
    std::string_view image;
    Vec2 position;
};

/// How one seat's tiles are cut from their pictures and laid out.
struct CardNodeConfig {
    // The index is the player count less two. For local seat 1 in face style 0,
    // `CARD_NODE_CONFIG[0][0].chuCardLineNum[0]` gives 22 for two players, and index 2 gives 10
    // for four.
    std::array<int, 3> chuCardLineNum{10, 10, 10}; ///< discards per row with 2, 3 and 4 players
    std::array<int, 3> chuCardOffsetCount{};
    Vec2 chuStartPosFix;
    Vec2 huaStartPos;
    float chuFixScale = 1;
    Vec2 handPosFix;
    // Overridden for local seat 1 alone, with 20 in face style 0 and 25 in style 1.
    float layHandDistance = 12;
    // Local seat 1 uses 15 in both styles; the other seats keep this default.
    float newCardDistance = OTHER_NEW_CARD_OFFSET;
    // Seats 2 and 4 are cut differently in style 0, where the first value is 2 for one and 40 for
    // the other, but alike in style 1.
    Rect handBRect;
    // Within a style, seats 2 and 4 have equal values here, so an edit to one usually belongs in
    // the other.
    Rect laydownRect;
    Vec2 laydownPosFix;
    // No table entry overrides this, so one value holds for both styles and all four seats.
    Vec2 gangOffset{0, 12};
    // Set for the four seats of face style 0 and empty for those of style 1, so test it before
    // use.
    std::optional<TileShadow> laydownShdow;
};

/// By face style (0 or 1), then by local seat less one.
inline constexpr CardNodeConfig CARD_NODE_CONFIG[2][4] = {
    {
        {.chuCardLineNum = {22, 10, 10},
         .huaStartPos = {MYSELF_BUHUA_POS_X, MYSELF_BUHUA_POS_Y},
         .chuFixScale = 0.69f,
         .layHandDistance = 20,
         .newCardDistance = 15,
         .handBRect = {0, 0, 85, 117},
         .laydownRect = {0, 20, 65, 69},
         .laydownShdow = TileShadow{"shdow1.png", {24, 21}}},
        {.huaStartPos = {RIGHT_TABLE_BUHUA_POS_X, RIGHT_TABLE_BUHUA_POS_Y},
         .chuFixScale = 0.8f,
         .handBRect = {2, 12, 34, 32},
         .laydownRect = {0, 14, 58, 36},
         .laydownShdow = TileShadow{"shdow2.png", {42, 7}}},
        {.chuCardLineNum = {22, 10, 10},
         .huaStartPos = {OPPISITE_TABLE_BUHUA_POS_X, OPPISITE_TABLE_BUHUA_POS_Y},
         .chuFixScale = 0.69f,
         .handBRect = {0.5f, 0, 49, 65},
         .laydownRect = {0, 11, 45, 46},
         .laydownShdow = TileShadow{"shdow3.png", {17, 17}}},
        {.huaStartPos = {LEFT_TABLE_BUHUA_POS_X, RIGHT_TABLE_BUHUA_POS_Y},
         .chuFixScale = 0.8f,
         .handBRect = {40, 12, 34, 32},
         .laydownRect = {0, 14, 58, 36},
         .laydownShdow = TileShadow{"shdow4.png", {16, 7}}},
    },
    {
        {.chuCardLineNum = {22, 10, 10},
         .huaStartPos = {MYSELF_BUHUA_POS_X, MYSELF_BUHUA_POS_Y},
         .chuFixScale = 0.7f,
         .layHandDistance = 25,
         .newCardDistance = 15,
         .handBRect = {0, 0, 83, 125},
         .laydownRect = {0, 21, 55, 63}},
        {.huaStartPos = {RIGHT_TABLE_BUHUA_POS_X, RIGHT_TABLE_BUHUA_POS_Y},
         .chuFixScale = 0.9f,
         .handBRect = {1, 4, 22, 29},
         .laydownRect = {0, 13, 49, 27}},
        {.chuCardLineNum = {22, 10, 10},
         .huaStartPos = {OPPISITE_TABLE_BUHUA_POS_X, OPPISITE_TABLE_BUHUA_POS_Y},
         .chuFixScale = 0.7f,
         .handBRect = {1, 0, 39, 59},
         .laydownRect = {0, 13, 36, 42}},
        {.huaStartPos = {LEFT_TABLE_BUHUA_POS_X, RIGHT_TABLE_BUHUA_POS_Y},
         .chuFixScale = 0.9f,
         .handBRect = {1, 4, 22, 29},
         .laydownRect = {0, 13, 49, 27}},
    },
};

} // namespace zq::g_gameConstant
