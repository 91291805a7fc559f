#pragma once

/// The link keeper: it drops a link that stalls or goes quiet, sends the heartbeat and logs in again on a new link.
namespace zq::login_auto {

/// Starts the one keeper, unless it runs.
void run();
void stop();
[[nodiscard]] bool running();

} // namespace zq::login_auto
