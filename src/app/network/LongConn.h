#pragma once

#include "app/msg/Message.h"
#include "app/network/NetConfig.h"
#include "engine/core/Signal.h"

#include <deque>
#include <map>
#include <variant>

namespace zq {

/// What the connection itself tells its listeners; these never travel.
enum class LinkEvent {
    SOCKET_START_CONNECT,
    SOCKET_TCP_CONNECTED,
    /// Before the message is decoded.
    SOCKET_RECV_ANY_MSG,
    /// The link was lost or refused; not when the client closed it.
    SOCKET_TCP_CLOSED,
};

/// What a listener of the connection listens for.
using LinkUri = std::variant<Cmd, LinkEvent>;

/// The one long-lived connection to the game server, and the registry of those who listen to it.
class LongConn {
public:
    /// The message is empty for a `LinkEvent`. Returning true ends the listening.
    using Listener = std::function<bool(const Message&)>;
    using Sender = std::function<std::size_t(const Message&)>;

    static constexpr int connectTimesMax = 3;
    /// After a name was not found or a connection was refused or dropped before its validation.
    static constexpr double kRetryPauseSeconds = 1;

    /// Built on the first call. It connects only when told to.
    static LongConn& getInstance();

    LongConn();
    ~LongConn();

    /// Takes over the chosen server list of `g_netConfig`.
    void initServerConfig();

    /// Starts an attempt on the current server entry, unless that has no host. A lost link is made again.
    void connect();
    /// Drops the socket, or the attempt under way. True when there was a socket.
    bool close();
    /// Closes for good.
    void closeLongConn();
    /// Closes and starts the next attempt at once.
    void closeCurLongConn(bool fromFirstServer = false);
    void resetTarSvrIndex();
    void stopRecive(bool stop);

    [[nodiscard]] bool isConnected() const { return isConnected_; }
    [[nodiscard]] bool retryConnect() const { return retryConnect_; }
    [[nodiscard]] bool isCurSocketThreadCanHeartBeat() const { return isConnected_ && linkValidated_; }

    /// The number of bytes sent. Sending is switched off in this client: nothing goes out, and the count is 0.
    std::size_t sendMsg(const Message& message);
    /// Hands whatever is sent to `sender` while the subscription lives.
    Subscription redirectSends(Sender sender);

    Subscription addListener(LinkUri uri, Listener listener);
    void Dispatch(LinkUri uri, const Message& message = Message());
    /// Queues a message as if it had been received; one is taken in per tick.
    void runMsgQueue(Message message);

    /// Every message that has been read; the central dispatch decides who else gets it.
    Signal<const Message&> received;

private:
    using OnResolved = std::function<void(const HostAddresses&)>;

    /// Looks the host up until it is found; the answer also tells its address family.
    void isIpv6(const std::string& host, const OnResolved& callback);
    void _connect(std::string address, int port, bool ipv6);
    bool releaseSocketThread();
    void onSocketEvent(SocketEvent event, MsgObj* buffer);
    void onData(MsgObj& buffer);
    void onLost();
    void advanceEntry();
    void pollThreads();

    ServerList ipCfg_;
    /// From 0.
    std::size_t selectServerIndex_ = 0;
    int connectTimes_ = 0;
    bool retryConnect_ = false;
    bool isConnected_ = false;
    bool linkValidated_ = false;

    std::unique_ptr<socketThread> socket_;
    /// The newest attempt's look-up; dropping it drops its answer.
    std::unique_ptr<socketThread> probe_;
    Subscription polling_;
    Subscription retry_;

    std::map<LinkUri, Signal<const Message&>> listeners_;
    Sender sender_;
    std::deque<Message> msgQueue_;
    Subscription queuePump_;
};

/// What the codec needs of the build settings.
[[nodiscard]] WireSettings wireSettings();

/// The connection that senders use. Null until `connectToServer` or a restart has set it.
inline constinit LongConn* g_longConnect = nullptr;

} // namespace zq
