#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zq {

class MsgObj;

/// What a host name stands for; both are empty when it was not found.
struct HostAddresses {
    std::optional<std::string> inet;
    std::optional<std::string> inet6;

    [[nodiscard]] bool empty() const { return !inet && !inet6; }
    /// IPv4 is preferred: a device often has an IPv6 address without a route.
    [[nodiscard]] bool isIpv6() const { return !inet && inet6; }
};

enum class SocketEvent {
    tcpConnected,
    /// One whole frame.
    tcp_data,
    /// The last event: the connection failed, was lost, sent a bad frame length or was killed.
    tcpCleanup,
};

/// One TCP connection on a thread of its own, cut into frames.
///
/// The thread runs none of the owner's code: events and answers wait, in order, for the next `poll`. Destroying the
/// object closes the connection and drops whatever still waits; that is allowed inside a callback.
class socketThread {
public:
    /// The buffer is in read mode, and null for every event but `tcp_data`.
    using Callback = std::function<void(SocketEvent event, MsgObj* buffer)>;

    socketThread();
    socketThread(const socketThread&) = delete;
    socketThread& operator=(const socketThread&) = delete;
    ~socketThread();

    /// `host` is an address of the family that `setIpv6` chose.
    void setSocketInfo(std::string host, int port);
    void setIpv6(bool isIpv6) { isIpv6_ = isIpv6; }
    void setCallBack(Callback callback) { callback_ = std::move(callback); }

    /// Starts connecting; once per object.
    void run();
    void kill();
    /// Holds every event back while set.
    void stopRecive(bool stop) { stopped_ = stop; }
    /// The number of bytes queued for the peer: 0 without a connection.
    std::size_t msgObjSend(const MsgObj& buffer);

    /// Looks a name or an address up without blocking the caller, not even in the destructor.
    void checkIpv6(const std::string& host, std::function<void(const HostAddresses&)> callback);

    /// Calls the callbacks for what has happened since the last call.
    void poll();

private:
    class Mailbox;
    class Stream;

    std::string host_;
    int port_ = 0;
    bool isIpv6_ = false;
    bool stopped_ = false;
    Callback callback_;
    std::function<void(const HostAddresses&)> resolved_;
    std::shared_ptr<Mailbox> mailbox_;
    std::unique_ptr<Stream> stream_;
};

} // namespace zq
