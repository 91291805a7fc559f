/*
 * Sits between the connection and the rest of the client. What `received` emits goes to
 * `LongConnDispatch`; a message with a body then passes the cache, the listeners of its command
 * and the branches, in that order. Without a body, only the notice of another login has an effect.
 */
#include "app/network/NetworkDispatch.h"

#include "app/global/Config.h"
#include "app/global/ui/DebugText.h"
#include "app/msg/LinkMsgs.h"
#include "app/network/Link.h"
#include "app/network/MsgCache.h"
#include "app/network/dispatch/Branches.h"
#include "app/network/login_auto.h"
#include "app/popMsg/LoadingView.h"

namespace zq {
namespace {

bool sendLinkValidation(const Message&) {
    sendMsg(LinkValidationMsg{.u1 = g_config->G_LINK_VALIDATION_U1, .u2 = g_config->G_LINK_VALIDATION_U2});
    // Returning false keeps the listener, so each new TCP connection is validated again.
    return false;
}

/// What ties the dispatch to the connection.
struct Wiring {
    Subscription messages = g_longConnect->received.connect(LongConnDispatch);
    Subscription validation = g_longConnect->addListener(LinkEvent::SOCKET_TCP_CONNECTED, sendLinkValidation);
};

constinit Service<Wiring> wiring;

void networkMsgDispatch(const Message& message) {
    const Cmd cmd = message.cmd();
    if (MsgCache::needCache(cmd))
        g_msgCache->addOneMsg(message);
    // Both commands get the same reply, but a heartbeat ends here, while a validation answer goes
    // on to the listeners and branches.
    if (cmd == Cmd::MSG_HEART_BEATING || cmd == Cmd::MSG_LINK_VALIDATION_ACK)
        sendMsg(HeartBeatingAckMsg{});
    if (cmd == Cmd::MSG_HEART_BEATING)
        return;

    g_longConnect->Dispatch(cmd, message);
    // A validated link is not yet the answer that the overlay waits for.
    if (cmd != Cmd::MSG_LINK_VALIDATION_ACK)
        LoadingView::close();

    using namespace dispatch;
    for (const auto branch : {routeLogin, routeTableEntry, routeTablePlay, routeNotices, routeLobby, routeLegacy})
        branch(message);
}

void networkNoMsgDispatch(Cmd cmd) {
    if (cmd == Cmd::MSG_GAME_OTHERLOGIN_ACK)
        dispatch::onOtherLogin();
}

} // namespace

void installNetworkDispatch() {
    // Must come first: `Wiring` subscribes through this pointer as soon as it is built.
    g_longConnect = &LongConn::getInstance();
    services().require(g_msgCache);
    services().require(wiring);
}

void connectToServer() {
    installNetworkDispatch();
    login_auto::run();
    g_longConnect->connect();
}

void LongConnDispatch(const Message& message) {
    if (getIsPrintDebugInfo())
        showMsgAckOnPhone(message.cmd());
    if (message.hasBody())
        networkMsgDispatch(message);
    else
        networkNoMsgDispatch(message.cmd());
}

} // namespace zq
