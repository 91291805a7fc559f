#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zq {

/// The server's end of a loopback connection, driven step by step from the test's own thread.
class TcpPeer {
public:
    explicit TcpPeer(bool ipv6 = false);
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    /// False on a machine without the address family.
    [[nodiscard]] bool listening() const { return port_ != 0; }
    [[nodiscard]] int port() const { return port_; }
    /// Connections to the port are refused from now on.
    void stopListening();

    /// Takes a waiting connection in place of the present one; false when none waits.
    bool accept();
    void send(std::string_view bytes) const;
    /// What has arrived since the last call.
    [[nodiscard]] std::string received();
    /// The client has closed its end.
    [[nodiscard]] bool sawClose();
    void hangUp();

private:
    void drain();

    int listener_ = -1;
    int connection_ = -1;
    int port_ = 0;
    std::string received_;
    bool sawClose_ = false;
};

/// Asks until the answer is yes; false after ten seconds of real time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

} // namespace zq
