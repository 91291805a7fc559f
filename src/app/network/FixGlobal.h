#pragma once

#include "app/msg/Message.h"
#include "engine/core/Service.h"
#include "engine/scene/Weak.h"

#include <optional>

namespace zq {

class Node;

/// Keeps the table messages that arrive while the table scene has no view yet, for a view to replay.
class FixGlobal {
public:
    using Replay = std::function<void(const Message&)>;

    explicit FixGlobal(bool switchedOn = true) : switchedOn_(switchedOn) {}

    /// With a `view`, only that one gets the message. `replay` serves commands that a `TableView` has no entry for.
    void saveNoEnterMsg(const Message& message, std::optional<Weak<Node>> view = {}, Replay replay = {});
    /// Replays, in order of arrival, to a node that implements `TableView`, and then forgets everything.
    void handleCacheMsg(Node* view);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        Message message;
        std::optional<Weak<Node>> view;
        Replay replay;
    };

    bool switchedOn_;
    std::vector<Entry> entries_;
};

inline constinit Service<FixGlobal> g_fixGlobal;

} // namespace zq
