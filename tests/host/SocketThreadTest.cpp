/*
 * Checks the client's socket against a real peer on the loopback. start() makes a socket whose
 * callback turns whatever happens into strings, connect() also waits for the peer to accept, and
 * await() polls until enough events are there and takes them. Events arrive only through poll(),
 * on the thread that made the socket. The tests use this to check framing, limits, closing,
 * sending and name lookup.
 */
#include "host/socketThread.h"

#include "host/MsgObj.h"
#include "support/TcpPeer.h"
#include "support/WireWriter.h"

#include <gmock/gmock.h>

#include <thread>

namespace zq {
namespace {

using test::WireWriter;
using testing::ElementsAre;

class SocketThreadTest : public testing::Test {
protected:
    void start(int port, bool ipv6 = false) {
        // Tests that connect in a loop come here again, so events left from the round before must
        // not count. The new socket below replaces and destroys the old one.
        events.clear();
        socket = std::make_unique<socketThread>();
        socket->setSocketInfo(ipv6 ? "::1" : "127.0.0.1", port);
        socket->setIpv6(ipv6);
        socket->setCallBack([this, owner = std::this_thread::get_id()](SocketEvent event, MsgObj* buffer) {
            // The callback must run on the thread that polls, so the test can use its events
            // without a lock.
            EXPECT_EQ(std::this_thread::get_id(), owner);
            if (buffer)
                events.emplace_back(buffer->bytes().begin(), buffer->bytes().end());
            else
                events.emplace_back(event == SocketEvent::tcpConnected ? "connected" : "cleanup");
            // Destroys the socket from within its own callback, which it has to survive.
            if (destroyOnData && buffer)
                socket.reset();
        });
        socket->run();
    }

    void connect() {
        start(peer.port());
        ASSERT_TRUE(eventually([&] { return peer.accept(); }));
        ASSERT_THAT(await(1), ElementsAre("connected"));
    }

    /// Takes the events once there are this many.
    std::vector<std::string> await(std::size_t count) {
        // More events than asked for may have come by then. They are all returned, so the caller's
        // comparison also catches one too many.
        EXPECT_TRUE(eventually([&] {
            socket->poll();
            return events.size() >= count;
        }));
        return std::exchange(events, {});
    }

    // Gives the first part of a frame time to be read alone, before the rest is sent.
    static void letBytesArrive() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

    const std::string first = WireWriter(1).text("first").str();
    const std::string second = WireWriter(2).str();
    TcpPeer peer;
    std::unique_ptr<socketThread> socket;
    std::vector<std::string> events;
    bool destroyOnData = false;
};

TEST_F(SocketThreadTest, FindsTheFramesWhereverTheStreamIsSplit) {
    connect();
    const std::string stream = first + second;
    // Tries each cut through both frames, among them cuts inside the length and right between the
    // frames.
    for (std::size_t split = 0; split < stream.size(); ++split) {
        peer.send(stream.substr(0, split));
        letBytesArrive();
        peer.send(stream.substr(split));
        ASSERT_THAT(await(2), ElementsAre(first, second)) << "split at " << split;
    }
}

TEST_F(SocketThreadTest, TakesTheLargestFramesOneAfterAnother) {
    connect();
    // A frame without a body is as long as second, so this filler brings the whole frame to
    // exactly 4 << 20 = 4194304 bytes, the largest length accepted.
    const std::string largest = WireWriter(3).raw(std::string((4 << 20) - second.size(), 'x')).str();
    // Sending eight megabytes may block until the other side reads, so it has its own thread while
    // this one polls.
    const std::jthread sender([&] { peer.send(largest + largest + first); });
    // Compared with == because a matcher would print megabytes when it fails.
    EXPECT_TRUE(await(3) == (std::vector{largest, largest, first}));
}

TEST_F(SocketThreadTest, ABadLengthClosesTheSocketAfterTheGoodFrames) {
    // One byte over the limit, a negative length, zero, and 11, which is less than the three
    // leading ints of a frame need.
    for (const int length : {(4 << 20) + 1, -1, 0, 11}) {
        connect();
        const auto badLength = WireWriter().ints({length}).bytes();
        // The frame before the bad length is still delivered. The one after it is not, since
        // nothing tells any more where a frame begins.
        peer.send(first + std::string(badLength.begin(), badLength.end()) + second);
        EXPECT_THAT(await(2), ElementsAre(first, "cleanup")) << length;
        EXPECT_TRUE(eventually([&] { return peer.sawClose(); }));
    }
}

TEST_F(SocketThreadTest, AFrameThatIsCutOffIsNotDelivered) {
    // Cuts once inside the length field and once just before the last byte.
    for (const std::size_t kept : {std::size_t{2}, second.size() - 1}) {
        connect();
        peer.send(first + second.substr(0, kept));
        peer.hangUp();
        EXPECT_THAT(await(2), ElementsAre(first, "cleanup"));
    }
}

TEST_F(SocketThreadTest, AFailedAttemptOnlyCleansUp) {
    peer.stopListening();
    // Nothing listens on the first port, and the second is beyond 65535, the highest there is.
    // Both attempts end in a cleanup with no "connected" before it.
    for (const int port : {peer.port(), 70000}) {
        start(port);
        EXPECT_THAT(await(1), ElementsAre("cleanup"));
    }
}

TEST_F(SocketThreadTest, SendsInOrderUntilKilled) {
    connect();
    const auto bufferOf = [](const std::string& frame) {
        return MsgObj(std::vector<std::uint8_t>(frame.begin(), frame.end()));
    };
    EXPECT_EQ(socket->msgObjSend(bufferOf(first)), first.size());
    EXPECT_EQ(socket->msgObjSend(bufferOf(second)), second.size());
    std::string arrived;
    // TCP keeps the order but not the pieces, so the bytes are gathered until both frames are
    // complete.
    EXPECT_TRUE(eventually([&] { return (arrived += peer.received()) == first + second; }));

    socket->kill();
    // After kill() a send reports 0 bytes, and the cleanup still arrives with the next poll.
    EXPECT_EQ(socket->msgObjSend(bufferOf(first)), 0U);
    EXPECT_THAT(await(1), ElementsAre("cleanup"));
    EXPECT_TRUE(eventually([&] { return peer.sawClose(); }));
}

TEST_F(SocketThreadTest, HoldsFramesBackWhileStoppedAndDropsThemWhenDestroyed) {
    connect();
    socket->stopRecive(true);
    peer.send(first + second);
    letBytesArrive();
    socket->poll();
    EXPECT_TRUE(events.empty());

    destroyOnData = true;
    // Both frames are waiting now. The first one destroys the socket, so the second must never be
    // delivered. The wait ends with that same poll and does not touch the socket again.
    socket->stopRecive(false);
    EXPECT_THAT(await(1), ElementsAre(first));
    EXPECT_TRUE(eventually([&] { return peer.sawClose(); }));
}

TEST_F(SocketThreadTest, ConnectsOverIpv6) {
    TcpPeer peer6(true);
    if (!peer6.listening())
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    start(peer6.port(), true);
    ASSERT_TRUE(eventually([&] { return peer6.accept(); }));
    peer6.send(first);
    EXPECT_THAT(await(2), ElementsAre("connected", first));
}

TEST_F(SocketThreadTest, ResolvesNamesAndAddresses) {
    const auto lookUp = [](const std::string& host) {
        std::optional<HostAddresses> answer;
        // The probe is never run: a lookup needs only poll() to hand over its answer. It is
        // declared after the answer that its callback writes to, so it is destroyed first.
        socketThread probe;
        probe.checkIpv6(host, [&](const HostAddresses& addresses) { answer = addresses; });
        EXPECT_TRUE(eventually([&] {
            probe.poll();
            return answer.has_value();
        }));
        return answer.value_or(HostAddresses{});
    };
    EXPECT_EQ(lookUp("localhost").inet, "127.0.0.1");
    EXPECT_FALSE(lookUp("localhost").isIpv6());
    EXPECT_EQ(lookUp("::1").inet6, "::1");
    EXPECT_TRUE(lookUp("::1").isIpv6());
    // Too long a label to be put into a query, so no name server is asked.
    EXPECT_TRUE(lookUp(std::string(300, 'x')).empty());
}

} // namespace
} // namespace zq
