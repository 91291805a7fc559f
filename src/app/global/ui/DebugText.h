#pragma once

#include <string_view>

// Developers' text on the running scene.
namespace zq {

enum class Cmd : int;

/// Puts a message above the earlier ones; only on Windows or with G_OPEN_DEBUG_TEXT.
void setDebugText(std::string_view message);

/// Whether every received command is to be shown with `showMsgAckOnPhone`.
[[nodiscard]] constexpr bool getIsPrintDebugInfo() {
    return false;
}
/// Writes the next of 22 lines, starting again at the top after the last.
void showMsgOnPhone(std::string_view text);
/// Writes a command's name on the next frame, unless it is a heartbeat.
void showMsgAckOnPhone(Cmd cmd);

} // namespace zq
