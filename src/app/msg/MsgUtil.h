#pragma once

#include "app/msg/Message.h"
#include "host/MsgObj.h"

namespace zq {

/// The codec's face: a message to a frame, and back.
class MsgUtil {
public:
    /// Writes a whole frame, stamped with `nowSeconds` in milliseconds. Nothing, and a log line, when the message has
    /// no registered class or does not fit the wire.
    template <MessageClass T>
    [[nodiscard]] static std::optional<MsgObj> serializeMsgObg(const T& message, const WireSettings& settings,
                                                               std::int64_t nowSeconds) {
        return write(T::m_cmd, message, settings, nowSeconds);
    }
    [[nodiscard]] static std::optional<MsgObj> serializeMsgObg(const Message& message, const WireSettings& settings,
                                                               std::int64_t nowSeconds);

    /// Reads a frame from its first byte. A command without a registered class gives a message without a body; a
    /// malformed frame is logged and gives nothing.
    [[nodiscard]] static std::optional<Message> deSerializeMsgObg(const MsgObj& frame, const WireSettings& settings);

private:
    static std::optional<MsgObj> write(Cmd cmd, const BaseMsg& message, const WireSettings& settings,
                                       std::int64_t nowSeconds);
};

} // namespace zq
