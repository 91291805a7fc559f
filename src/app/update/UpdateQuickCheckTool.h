#pragma once

#include "engine/core/Subscription.h"

#include <functional>
#include <list>
#include <optional>
#include <string>

namespace zq {

/// What the update service offers this platform and this player.
struct VersionEntry {
    int appVersion = 0;
    int resVersion = 0;
    /// The store page, and the text of the box that leads there.
    std::string appUrl;
    std::string appDesc;
};

/// Asks the update service whether this client is current (docs/hot-update.md). Checks end with the object.
class UpdateQuickCheckTool {
public:
    enum Verdict {
        ERROR_VERSION_INFO_PARSE = -3,
        ERROR_OVER_TIME = -2,
        /// An empty answer, or none.
        ERROR_CHECK_FALSE = -1,
        LASTED_VERSION = 0,
        NEED_RE_DOWNLOAD = 1,
        NEED_HOT_UPDATE = 2,
    };
    /// There is no entry after an error, nor for a version that the service exempts from updates.
    struct Outcome {
        Verdict verdict;
        std::optional<VersionEntry> entry;
    };
    using Callback = std::function<void(Verdict verdict, const std::optional<VersionEntry>& entry)>;

    UpdateQuickCheckTool() = default;
    UpdateQuickCheckTool(const UpdateQuickCheckTool&) = delete;

    /// Returns at once; `callback` is called exactly once, later.
    void checkNeedUpdate(Callback callback);
    /// Judges what the service answered, and stores the support contacts that it names.
    [[nodiscard]] static Outcome takeAnswer(std::string_view answer);

private:
    struct Check {
        Subscription request;
        Subscription timer;
    };

    std::list<Check> checks_;
};

/// Whether the address in use is a developer's or the test server's, which may be unencrypted.
[[nodiscard]] bool hotUpdateAllowsPlainHttp();

} // namespace zq
