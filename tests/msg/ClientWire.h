#pragma once

#include "app/msg/MsgUtil.h"
#include "support/WireWriter.h"

namespace zq::test {

/// The first bytes of a server's frame that carries a `T`.
template <class T>
WireWriter peer(const WireHeader& header = {}) {
    return WireWriter(static_cast<int>(T::m_cmd), header);
}

/// The client's codec, to hold against the bytes that a server writes.
struct ClientWire {
    /// Empty when the client drops the frame.
    [[nodiscard]] std::optional<Message> receive(const WireWriter& writer) const {
        return MsgUtil::deSerializeMsgObg(MsgObj(writer.frame()), settings);
    }
    template <class T>
    [[nodiscard]] T read(const WireWriter& writer) const {
        return *receive(writer).value().template as<T>();
    }
    /// Empty when the client refuses to write the message.
    [[nodiscard]] Bytes write(const Message& message) const {
        const auto frame = MsgUtil::serializeMsgObg(message, settings, 0);
        return frame ? Bytes(frame->bytes().begin(), frame->bytes().end()) : Bytes{};
    }

    WireSettings settings{.headerKey = WireHeader{}.key};
};

} // namespace zq::test
