#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zq {

/// The command ids. A received value need not be one of the named ones.
enum class Cmd : std::int32_t {
#define ZQ_CMD(key, id) key = id,
#include "app/msg/Commands.def"
#undef ZQ_CMD
};

namespace g_msgDefinitions {

using enum Cmd;

/// The bit of `m_flag` that marks a compressed body.
inline constexpr int COMPRESSED_MSG_FLAG = 0x10;

// Ids of configuration parameters.
inline constexpr int WEIXIN_SHARE_URL = 9001;
inline constexpr int WEIXIN_SHARE_URL_IOS = 9002;
inline constexpr int WEIXIN_SHARE_CONTENT = 9003;
inline constexpr int WEIXIN_SHARE_FRIEND_CONTENT = 9004;
inline constexpr int INSTALL_SHARE_URL = 9005;

} // namespace g_msgDefinitions

/// The key that holds this id, such as "MSG_GAME_LOGIN".
[[nodiscard]] std::optional<std::string_view> cmdKey(Cmd cmd);

using ConstantNamer = std::optional<std::string_view> (*)(int value);

/// For logs: the key, else the name that `fallback` knows for the id, else the id in upper-case hexadecimal.
[[nodiscard]] std::string cmdLabel(Cmd cmd, ConstantNamer fallback = nullptr);

} // namespace zq
