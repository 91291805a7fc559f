#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <optional>

namespace zq {

/// The app's answer to being put away and brought back, and to the Back key.
class Lifecycle {
public:
    Lifecycle();

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    void onBack() const;

    /// In whole seconds; none while the app is in the background.
    std::optional<std::int64_t> EnterForegroundTime = 0;
    Subscription foreground_, backKey_;
};

inline constinit Service<Lifecycle> g_lifecycle;

} // namespace zq
