#pragma once

#include "app/msg/Message.h"

namespace zq {

/// Tracks the requests that still wait for their answer.
class msg_cmd_map {
public:
    struct Pending {
        Message request;
        Cmd answer;
    };

    /// Ignores a request for which no particular answer is expected.
    void request(const Message& message);
    /// Settles every request that waits for this answer.
    void recive(Cmd answer);
    /// The unanswered requests, newest first.
    [[nodiscard]] std::vector<Pending> getFailMsg() const { return pending_; }

private:
    std::vector<Pending> pending_;
};

} // namespace zq
