/*
 * Takes the network's place in both directions: receive() hands a message straight to the
 * dispatcher, while redirected sends end in record(), which keeps them in order.
 */
#include "driver/RecordingConnection.h"

#include "app/msg/MsgUtil.h"
#include "app/network/LongConn.h"
#include "app/network/NetworkDispatch.h"
#include "engine/core/Clock.h"

namespace zq {

void receive(const Message& message) {
    installNetworkDispatch();
    LongConnDispatch(message);
}

RecordingConnection::RecordingConnection() {
    installNetworkDispatch();
    redirection_ = g_longConnect->redirectSends([this](const Message& message) { return record(message); });
}

std::vector<Cmd> RecordingConnection::commands() const {
    std::vector<Cmd> commands;
    for (const Message& message : messages_)
        commands.push_back(message.cmd());
    return commands;
}

std::size_t RecordingConnection::record(const Message& message) {
    // Serialised although only the message is kept: one that cannot be encoded throws before it is
    // recorded, and the frame's size is the return value.
    const auto frame = MsgUtil::serializeMsgObg(message, wireSettings(), wallClock().seconds());
    if (!frame)
        throw std::runtime_error(cmdLabel(message.cmd()) + " does not fit the wire");
    messages_.push_back(message);
    return frame->bytes().size();
}

} // namespace zq
