#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

/// Constants that the screens and the server link share. Rule ids, operation and result codes are part of the
/// protocol: the server must use the same numbers. The tile table's geometry is in TileLayout.h.
namespace zq::g_gameConstant {

#define ZQ_CONSTANT(name, value) inline constexpr int name = value;
#include "app/global/GameConstant.def"
#undef ZQ_CONSTANT

inline constexpr double GAME_VERSION = 1.2;
inline constexpr double LOCAL_CONFIG_VERSION = 1.4;

inline constexpr Color TTF_PLACE_COLOR{186, 159, 101};
inline constexpr Color TTF_TEXT_COLOR{116, 57, 14};

inline constexpr std::string_view EFFECT_CONFIRM_FILE = "sound--confirm.mp3";
inline constexpr std::string_view LOBBY_BACKGROUND_MUSIC = "sound--lobby_bg.mp3";
inline constexpr std::string_view EFFECT_BG_MAIN_GAME_MUSIC = "sound--game_bg.mp3";
inline constexpr std::string_view EFFECT_BG_MUSIC_0 = EFFECT_BG_MAIN_GAME_MUSIC;
inline constexpr std::string_view EFFECT_BG_MUSIC_1 = EFFECT_BG_MAIN_GAME_MUSIC;

inline constexpr std::string_view WHATSAPP_PACKAGENAME = "com.whatsapp";

/// The name of the first constant with this value, for log lines.
[[nodiscard]] std::optional<std::string_view> nameOf(int value);

} // namespace zq::g_gameConstant
