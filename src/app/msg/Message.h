#pragma once

#include "app/msg/BaseMsg.h"

#include <memory>

namespace zq {

/// A message of any class. Copies share it, and it never changes.
class Message {
public:
    /// The command alone: how a command without a registered class arrives.
    explicit Message(Cmd cmd = {}) : cmd_(cmd) {}

    template <MessageClass T>
    explicit Message(std::shared_ptr<T> body) : cmd_(T::m_cmd) {
        body->BaseMsg::roomID = body->roomID;
        body_ = std::move(body);
    }

    template <MessageClass T>
    Message(T body) : Message(std::make_shared<T>(std::move(body))) {}

    [[nodiscard]] Cmd cmd() const { return cmd_; }
    [[nodiscard]] bool hasBody() const { return body_ != nullptr; }

    /// All defaults when there is no body.
    [[nodiscard]] const BaseMsg& header() const {
        static const BaseMsg none;
        return body_ ? *body_ : none;
    }

    /// Null when the message is of another class.
    template <MessageClass T>
    [[nodiscard]] const T* as() const {
        return cmd_ == T::m_cmd ? static_cast<const T*>(body_.get()) : nullptr;
    }

private:
    Cmd cmd_;
    std::shared_ptr<const BaseMsg> body_;
};

} // namespace zq
