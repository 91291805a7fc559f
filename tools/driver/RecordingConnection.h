#pragma once

#include "app/msg/Message.h"
#include "engine/core/Subscription.h"

#include <stdexcept>

namespace zq {

/// Hands a message to the real central dispatch, as if the server had sent it: `receive(LoginMsgAck{...})`.
void receive(const Message& message);

/// Stands where the wire would be while it lives: there is a connection, and what is sent on it is kept here.
/// Each message must fit the wire, and its sender is told its length in bytes.
class RecordingConnection {
public:
    RecordingConnection();
    RecordingConnection(const RecordingConnection&) = delete;
    RecordingConnection& operator=(const RecordingConnection&) = delete;

    /// The messages of one class, oldest first.
    template <class T>
    [[nodiscard]] std::vector<T> sent() const {
        std::vector<T> matches;
        for (const Message& message : messages_)
            if (const T* match = message.as<T>())
                matches.push_back(*match);
        return matches;
    }

    /// Throws when none was sent.
    template <class T>
    [[nodiscard]] T last() const {
        const auto matches = sent<T>();
        if (matches.empty())
            throw std::runtime_error(cmdLabel(T::m_cmd) + " was not sent");
        return matches.back();
    }

    [[nodiscard]] const std::vector<Message>& all() const { return messages_; }
    [[nodiscard]] std::vector<Cmd> commands() const;
    void clear() { messages_.clear(); }

private:
    std::size_t record(const Message& message);

    std::vector<Message> messages_;
    Subscription redirection_;
};

} // namespace zq
