/*
 * Plays a server on a loopback port, one connection at a time, with accepts and reads that return
 * at once when nothing waits. The constructor listens, accept() takes a waiting client, and
 * received() and sawClose() both drain the socket before they answer. A descriptor of -1 means
 * closed, so hangUp() and stopListening() may be called repeatedly.
 */
#include "support/TcpPeer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

namespace zq {
namespace {

template <class Address>
bool listenOn(int socket, Address& address) {
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The address comes in with port 0, so the system picks a free one; getsockname writes that
    // choice back for the constructor to read.
    return bind(socket, generic, size) == 0 && listen(socket, 8) == 0 && getsockname(socket, generic, &size) == 0;
}

void closeSocket(int& socket) {
    if (socket >= 0)
        close(std::exchange(socket, -1));
}

} // namespace

TcpPeer::TcpPeer(bool ipv6) : listener_(socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in v4{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_addr = in6addr_loopback};
    if (ipv6 ? listenOn(listener_, v6) : listenOn(listener_, v4))
        port_ = ntohs(ipv6 ? v6.sin6_port : v4.sin_port);
}

TcpPeer::~TcpPeer() {
    hangUp();
    stopListening();
}

void TcpPeer::stopListening() {
    closeSocket(listener_);
}

bool TcpPeer::accept() {
    const int accepted = ::accept(listener_, nullptr, nullptr);
    if (accepted < 0)
        return false;
    // Only once a new connection is in hand: a failed accept leaves the present one and its unread
    // bytes alone.
    hangUp();
    connection_ = accepted;
    received_.clear();
    sawClose_ = false;
    // Each piece that a test sends must leave at once, not be joined to the next.
    const int on = 1;
    setsockopt(connection_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

void TcpPeer::send(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto sent = ::send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        bytes.remove_prefix(sent);
    }
}

std::string TcpPeer::received() {
    drain();
    return std::exchange(received_, {});
}

bool TcpPeer::sawClose() {
    drain();
    return sawClose_;
}

void TcpPeer::hangUp() {
    closeSocket(connection_);
}

void TcpPeer::drain() {
    std::array<char, 65536> chunk;
    ssize_t count = 0;
    while ((count = recv(connection_, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0)
        received_.append(chunk.data(), count);
    // Zero is an orderly end; after -1, errno tells a reset from a socket that is merely empty.
    // Once set, the flag holds until the next accept().
    sawClose_ |= count == 0 || errno == ECONNRESET;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto limit = steady_clock::now() + 10s; steady_clock::now() < limit; std::this_thread::sleep_for(200us))
        if (condition())
            return true;
    return false;
}

} // namespace zq
