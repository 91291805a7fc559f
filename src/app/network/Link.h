#pragma once

#include "app/network/LongConn.h"
#include "app/network/eventObj.h"

// What a screen needs of the server link: `sendMsg`, and `listen` for messages and for queued events.
namespace zq {

/// `sendMsg(RequestStartGameMsg{.roomID = 2002})`. Gives the number of bytes sent: 0 without a connection.
inline std::size_t sendMsg(const Message& message) {
    return g_longConnect ? g_longConnect->sendMsg(message) : 0;
}

/// An invisible node that listens to the connection until it is removed or its listener returns true.
class netObj : public Node {
public:
    netObj(LinkUri uri, LongConn::Listener listener) {
        hold(LongConn::getInstance().addListener(uri, std::move(listener)));
    }
};

/// Listens for as long as `owner` lives: `listen<LoginMsgAck>(*this, [this](const LoginMsgAck& ack) { ... })`.
/// The listener takes the message or nothing, and runs before the central dispatch acts on the message.
template <class Msg, class Listener>
netObj& listen(Node& owner, Listener listener) {
    return owner.add<netObj>(Msg::m_cmd, [listener](const Message& message) mutable {
        const Msg* body = message.as<Msg>();
        return body && callListener(listener, *body);
    });
}

} // namespace zq
