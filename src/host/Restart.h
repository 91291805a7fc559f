#pragma once

namespace zq {

/// The stored text "true" under this key makes the next start skip the splash.
inline constexpr auto kIsRestartKey = "isRestart";

/// Asks for the app to be built anew from its boot. That happens after this frame; the caller runs on.
void AppDelegateReStartGame();

/// Whether a restart has been asked for since the last call.
bool takeRestartRequest();

} // namespace zq
