/*
 * Runs the link to the game server: looks up a server entry, opens a socket thread, decodes what
 * arrives and tries again after a loss. `connect` picks the entry and reaches `_connect` directly
 * or through the look-up, while `pollThreads` serves both threads every frame. Socket events come
 * back through `onSocketEvent`. Decoded messages leave by `received`, link events by `Dispatch`.
 */
#include "app/network/LongConn.h"

#include "app/global/Config.h"
#include "app/global/GameConstant.h"
#include "app/msg/MsgUtil.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "app/network/UntilTrue.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

#include <array>

namespace zq {
namespace {

constinit Service<LongConn> instance;

void logReceived(LinkEvent event) {
    // Indexed by the value of `LinkEvent`, so the order must match the enum. The empty name holds
    // the place of SOCKET_RECV_ANY_MSG, which is not logged.
    constexpr std::array kNames{"SOCKET_START_CONNECT", "SOCKET_TCP_CONNECTED", "", "SOCKET_TCP_CLOSED"};
    if (event != LinkEvent::SOCKET_RECV_ANY_MSG)
        logInfo("gameSocket <- {}", kNames[static_cast<std::size_t>(event)]);
}

void logReceived(Cmd cmd) {
    if (cmd == Cmd{})
        printLine(callStack());
    if (cmd == Cmd::MSG_UPDATE_GPS_POSITION || cmd == Cmd::MSG_HEART_BEATING)
        return;
    if (const auto name = cmdKey(cmd))
        logInfo("gameSocket <- msg_definitions.{}", *name);
    else
        logInfo("gameSocket <- {}", cmdLabel(cmd));
}

} // namespace

WireSettings wireSettings() {
    return {g_config->G_HEADER_KEY, g_config->G_SERVER_SUPPORT_PAY_BACK, g_config->G_OPEN_PAY_BACK,
            g_gameConstant::nameOf};
}

LongConn& LongConn::getInstance() {
    return services().require(instance);
}

LongConn::LongConn() {
    // `connect` reports its steps to the event manager, which therefore has to exist before the
    // first attempt.
    services().require(GlobalEventManager);
    initServerConfig();
}

LongConn::~LongConn() {
    if (g_longConnect == this)
        g_longConnect = nullptr;
}

void LongConn::initServerConfig() {
    ipCfg_ = services().require(g_netConfig).serverConfig;
    // A new list may be shorter than the old one. With an empty list the index becomes 0, which is
    // still no valid entry, so `connect` checks for that itself.
    if (selectServerIndex_ >= ipCfg_.size())
        resetTarSvrIndex();
}

void LongConn::connect() {
    retryConnect_ = true;
    retry_.cancel();
    probe_.reset();
    if (ipCfg_.empty() || ipCfg_[selectServerIndex_].ip.empty()) {
        logError("no game server has been set");
        return;
    }
    polling_ = scheduler().everyFrame([this](double) { pollThreads(); });
    GlobalEventManager->onEvent(game_connectServer, ConnectAction::parseDomain);

    const ServerEntry& entry = ipCfg_[selectServerIndex_];
    // The port is copied, because the answer to a look-up may come after `advanceEntry` has moved
    // on to another entry.
    const auto proceed = [this, port = entry.port](const HostAddresses& addresses) {
        GlobalEventManager->onEvent(game_connectServer, ConnectAction::connectServer);
        _connect((addresses.isIpv6() ? addresses.inet6 : addresses.inet).value_or(""), port, addresses.isIpv6());
    };
    if (entry.ipInfo)
        proceed(*entry.ipInfo);
    else
        isIpv6(entry.ip, proceed);
    // The entry has been used by now, so this only affects the next attempt.
    advanceEntry();
    Dispatch(LinkEvent::SOCKET_START_CONNECT);
}

void LongConn::advanceEntry() {
    // With a maximum of 3, two calls only count; the third sets the count back to 0 and moves to
    // the next entry, the last being followed by the first. The remainder needs a list that is not
    // empty, which `connect` has made sure of.
    if (++connectTimes_ < connectTimesMax)
        return;
    connectTimes_ = 0;
    selectServerIndex_ = (selectServerIndex_ + 1) % ipCfg_.size();
}

void LongConn::isIpv6(const std::string& host, const OnResolved& callback) {
    probe_ = std::make_unique<socketThread>();
    probe_->checkIpv6(host, [this, host, callback](const HostAddresses& addresses) {
        probe_.reset();
        if (addresses.empty()) {
            logError("the game server's name was not found");
            // The look-up is repeated for the same host and does not count in `connectTimes_`.
            // `close` or a new `connect` cancels it.
            retry_ = scheduler().after(kRetryPauseSeconds, [this, host, callback] { isIpv6(host, callback); });
        } else {
            callback(addresses);
        }
    });
}

void LongConn::_connect(std::string address, int port, bool ipv6) {
    if (socket_) {
        logInfo("{}", isConnected_ ? "the link is already up" : "the socket already exists");
        return;
    }
    socket_ = std::make_unique<socketThread>();
    socket_->setSocketInfo(std::move(address), port);
    socket_->setIpv6(ipv6);
    socket_->setCallBack([this](SocketEvent event, MsgObj* buffer) { onSocketEvent(event, buffer); });
    socket_->run();
}

void LongConn::pollThreads() {
    if (probe_)
        probe_->poll();
    if (socket_)
        socket_->poll();
}

void LongConn::onSocketEvent(SocketEvent event, MsgObj* buffer) {
    switch (event) {
    case SocketEvent::tcpConnected:
        // Set before the event goes out, so that a listener asking `isConnected` already gets
        // true.
        isConnected_ = true;
        Dispatch(LinkEvent::SOCKET_TCP_CONNECTED);
        resetTarSvrIndex();
        break;
    case SocketEvent::tcp_data: onData(*buffer); break;
    case SocketEvent::tcpCleanup: onLost(); break;
    }
}

void LongConn::onData(MsgObj& buffer) {
    Dispatch(LinkEvent::SOCKET_RECV_ANY_MSG);
    const auto message = MsgUtil::deSerializeMsgObg(buffer, wireSettings());
    if (!message)
        return;
    received.emit(*message);
    // A listener may have closed the link that this answer validates.
    if (message->cmd() == Cmd::MSG_LINK_VALIDATION_ACK && isConnected_)
        linkValidated_ = true;
}

void LongConn::onLost() {
    // A server that hangs up before it has validated the link has refused it too.
    const bool refused = !linkValidated_;
    // `refused` has to be worked out before this call, which clears `linkValidated_`.
    close();
    Dispatch(LinkEvent::SOCKET_TCP_CLOSED);
    // Checked after the event, since a listener may have called `closeLongConn` in answer to it.
    if (!retryConnect_)
        return;
    resetTarSvrIndex();
    // The pause keeps a server that hangs up at once from being called without a break; a link
    // that had been validated is made again immediately.
    if (refused)
        retry_ = scheduler().after(kRetryPauseSeconds, [this] { connect(); });
    else
        connect();
}

// Leaves the chosen entry and `retryConnect_` alone, so the callers decide whether a new attempt
// follows.
bool LongConn::close() {
    isConnected_ = false;
    polling_.cancel();
    retry_.cancel();
    probe_.reset();
    return releaseSocketThread();
}

bool LongConn::releaseSocketThread() {
    linkValidated_ = false;
    return std::exchange(socket_, nullptr) != nullptr;
}

void LongConn::closeLongConn() {
    retryConnect_ = false;
    selectServerIndex_ = 0;
    close();
}

void LongConn::closeCurLongConn(bool fromFirstServer) {
    if (fromFirstServer)
        selectServerIndex_ = 0;
    close();
    connect();
}

void LongConn::resetTarSvrIndex() {
    selectServerIndex_ = 0;
    connectTimes_ = 0;
}

void LongConn::stopRecive(bool stop) {
    if (socket_)
        socket_->stopRecive(stop);
}

std::size_t LongConn::sendMsg(const Message& message) {
    return sender_ ? sender_(message) : 0;
}

Subscription LongConn::redirectSends(Sender sender) {
    sender_ = std::move(sender);
    // The subscription may outlive the connection, so its end asks the service again instead of
    // holding `this`. There is one sender at a time: a new one replaces the former.
    return Subscription([] {
        if (instance)
            instance->sender_ = nullptr;
    });
}

Subscription LongConn::addListener(LinkUri uri, Listener listener) {
    return listeners_[uri].connect(untilTrue(std::move(listener)));
}

void LongConn::Dispatch(LinkUri uri, const Message& message) {
    std::visit([](auto id) { logReceived(id); }, uri);
    // `find` keeps a uri that nobody listens for from getting an empty signal in the map.
    if (const auto list = listeners_.find(uri); list != listeners_.end())
        list->second.emit(message);
}

void LongConn::runMsgQueue(Message message) {
    msgQueue_.push_back(std::move(message));
    // Only a push into an empty queue starts the pump; otherwise it is running already. Three
    // messages queued together go out on three ticks, in order.
    if (msgQueue_.size() > 1)
        return;
    queuePump_ = scheduler().every(EventManager::kTickSeconds, [this] {
        // The message is taken out, and the pump stopped if it was the last, before listeners hear
        // of it. A listener that queues another then finds an empty queue and starts a new pump.
        const Message oldest = std::move(msgQueue_.front());
        msgQueue_.pop_front();
        if (msgQueue_.empty())
            queuePump_.cancel();
        received.emit(oldest);
    });
}

} // namespace zq
