#pragma once

#include <string>

namespace zq {

/// The id that the lobby shows: "2000" and four random digits, made on first use and then kept on the device.
[[nodiscard]] std::string localUserId();

/// Whether a login answer has filled the session's player record.
[[nodiscard]] bool hasPlayerRecord();

/// The avatar that the lobby's player panel shows, whoever signed in.
inline constexpr int kLobbyAvatar = 1;

} // namespace zq
