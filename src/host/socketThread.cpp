/*
 * Runs one TCP connection on its own thread and hands what happens there to the owner through a
 * locked mailbox. run() creates the Stream, whose thread connects, reads frame after frame and
 * writes the queued ones. poll() empties the mailbox on the caller's thread and turns its letters
 * into callbacks. Once the thread runs, the owner acts on the stream by posting handlers to its
 * io_context, so buffers and flags used only there need no lock. Address look-ups put their
 * answers into the same mailbox from a detached thread.
 */
#include "host/socketThread.h"

#include "engine/core/Log.h"
#include "host/MsgObj.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace zq {
namespace {

using asio::ip::tcp;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kLengthBytes = 4;
/// Length, flags and command: the least that can be routed.
constexpr std::size_t kMinFrameSize = 12;
/// Reading rests while this much waits for `poll`, so that a flood cannot fill the memory.
constexpr std::size_t kMaxWaitingBytes = 1 << 20;

struct Connected {};
struct Closed {
    std::string reason;
};
using Letter = std::variant<Connected, Bytes, Closed, HostAddresses>;

HostAddresses resolve(const std::string& host) {
    asio::io_context context;
    asio::error_code notFound;
    HostAddresses addresses;
    // A failed look-up gives an empty range, so both addresses stay unset. Otherwise the first
    // address of each family is kept.
    for (const auto& entry : tcp::resolver(context).resolve(host, "0", notFound)) {
        const auto address = entry.endpoint().address();
        auto& first = address.is_v6() ? addresses.inet6 : addresses.inet;
        if (!first)
            first = address.to_string();
    }
    return addresses;
}

} // namespace

/// All that the threads share with the owner.
class socketThread::Mailbox {
public:
    void put(Letter letter) {
        const std::lock_guard lock(mutex_);
        if (const auto* frame = std::get_if<Bytes>(&letter))
            waitingBytes_ += frame->size();
        letters_.push_back(std::move(letter));
    }

    std::vector<Letter> takeAll() {
        const std::lock_guard lock(mutex_);
        // Reset under the same lock that empties the letters, so the count always matches the
        // frames waiting.
        waitingBytes_ = 0;
        return std::exchange(letters_, {});
    }

    [[nodiscard]] bool full() const { return waitingBytes_ >= kMaxWaitingBytes; }

    /// The owner is gone.
    bool abandoned = false;

private:
    std::mutex mutex_;
    std::vector<Letter> letters_;
    std::atomic<std::size_t> waitingBytes_ = 0;
};

/// The public operations are for the owner; everything private runs on the stream's thread.
class socketThread::Stream {
public:
    // Without a usable peer the stream closes at once, so the owner learns of it from poll() like
    // any other failure. The thread starts last, when there is already something for it to run.
    Stream(Mailbox& mailbox, std::optional<tcp::endpoint> peer) : mailbox_(mailbox) {
        if (peer)
            socket_.async_connect(*peer, then([this] { begin(); }));
        else
            close("not an address");
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Stream() {
        // Handlers still queued are dropped, and the join ensures that none is running when the
        // members are destroyed.
        context_.stop();
        thread_.join();
    }

    [[nodiscard]] bool connected() const { return connected_; }

    void kill() {
        // Cleared here as well as in close(), so that a send right after killing a live connection
        // is refused without waiting for the thread.
        connected_ = false;
        asio::post(context_, [this] { close("closed by the client"); });
    }

    void resume() {
        asio::post(context_, [this] { readLength(); });
    }

    void send(Bytes frame) {
        asio::post(context_, [this, frame = std::move(frame)]() mutable {
            outgoing_.push_back(std::move(frame));
            // A size of 1 means that no write was under way. Otherwise the running write goes on
            // to this frame, since two overlapping writes could mix their bytes.
            if (outgoing_.size() == 1)
                writeNext();
        });
    }

private:
    /// A completion handler that goes on with `next`, or closes the stream on an error.
    struct Continuation {
        Stream* stream;
        std::function<void()> next;

        void operator()(const asio::error_code& error, std::size_t = 0) const {
            // An operation may have succeeded just before the stream was closed; its handler must
            // then not go on.
            if (error)
                stream->close(error.message());
            else if (!stream->closed_)
                next();
        }
    };

    Continuation then(std::function<void()> next) { return {this, std::move(next)}; }

    void begin() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        connected_ = true;
        mailbox_.put(Connected{});
        readLength();
    }

    void readLength() {
        // Also called by resume(), so it must not start a second read while one is pending. The
        // limit is checked before a frame, not during it, so the waiting bytes can pass it by one
        // frame.
        if (!connected_ || reading_ || mailbox_.full())
            return;
        reading_ = true;
        frame_.assign(kLengthBytes, 0);
        asio::async_read(socket_, asio::buffer(frame_), then([this] { readRest(); }));
    }

    void readRest() {
        // The length is big-endian and counts its own four bytes: 0, 0, 1, 4 gives 260.
        std::size_t length = 0;
        for (const std::uint8_t byte : frame_)
            length = length << 8 | byte;
        if (length < kMinFrameSize || length > kMaxFrameSize)
            return close(fmt::format("bad frame length {}", length));
        // Keeps the length bytes in front and reads the rest behind them, 256 more for a length of
        // 260, so the letter holds the whole frame.
        frame_.resize(length);
        asio::async_read(socket_, asio::buffer(frame_) + kLengthBytes, then([this] {
                             mailbox_.put(std::move(frame_));
                             reading_ = false;
                             readLength();
                         }));
    }

    void writeNext() {
        // The buffer only points into the front frame, which must stay until the write is
        // complete. Adding to the back of a deque does not move it.
        asio::async_write(socket_, asio::buffer(outgoing_.front()), then([this] {
                              outgoing_.pop_front();
                              if (!outgoing_.empty())
                                  writeNext();
                          }));
    }

    void close(std::string reason) {
        // Closing the socket makes pending operations fail, and their handlers come here again.
        // Only the first reason is reported.
        if (std::exchange(closed_, true))
            return;
        connected_ = false;
        asio::error_code ignored;
        socket_.close(ignored);
        // Without this guard, run() can return once the remaining handlers are done.
        work_.reset();
        mailbox_.put(Closed{std::move(reason)});
    }

    Mailbox& mailbox_;
    // Declared before the guard and the socket, which use it and must be destroyed first.
    asio::io_context context_{1};
    asio::executor_work_guard<asio::io_context::executor_type> work_{context_.get_executor()};
    tcp::socket socket_{context_};
    Bytes frame_;
    std::deque<Bytes> outgoing_;
    std::atomic<bool> connected_ = false;
    bool reading_ = false;
    bool closed_ = false;
    std::thread thread_;
};

// Shared, because a look-up thread may outlive this object and still deliver its answer.
socketThread::socketThread() : mailbox_(std::make_shared<Mailbox>()) {}

socketThread::~socketThread() {
    // Tells a poll() that is still on the stack to stop after the callback that destroyed the
    // object.
    mailbox_->abandoned = true;
}

void socketThread::setSocketInfo(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
}

void socketThread::run() {
    if (stream_)
        return;
    asio::error_code error;
    const auto address = asio::ip::make_address(host_, error);
    std::optional<tcp::endpoint> peer;
    // A port such as -1 or 65536, or an address of the other family, leaves the peer empty, which
    // the stream reports as closed.
    if (!error && address.is_v6() == isIpv6_ && std::in_range<std::uint16_t>(port_))
        peer.emplace(address, static_cast<std::uint16_t>(port_));
    stream_ = std::make_unique<Stream>(*mailbox_, peer);
}

void socketThread::kill() {
    if (stream_)
        stream_->kill();
}

std::size_t socketThread::msgObjSend(const MsgObj& buffer) {
    if (!stream_ || !stream_->connected())
        return 0;
    const auto bytes = buffer.bytes();
    stream_->send({bytes.begin(), bytes.end()});
    return bytes.size();
}

void socketThread::checkIpv6(const std::string& host, std::function<void(const HostAddresses&)> callback) {
    // There is one slot: a second look-up replaces the callback, also for an earlier answer that
    // still waits.
    resolved_ = std::move(callback);
    // A system look-up cannot be interrupted, so nobody waits for this thread.
    std::thread([mailbox = mailbox_, host] { mailbox->put(resolve(host)); }).detach();
}

void socketThread::poll() {
    if (stopped_)
        return;
    auto letters = mailbox_->takeAll();
    // A full mailbox is never empty, so this return cannot leave paused reading without its
    // resume.
    if (letters.empty())
        return;
    // The mailbox has room again. This comes before the callbacks, since the stream may be gone
    // after them.
    if (stream_)
        stream_->resume();

    // Copies, because a callback may destroy this object.
    const auto mailbox = mailbox_;
    const auto resolved = resolved_;
    const auto callback = callback_ ? callback_ : [](SocketEvent, MsgObj*) {};
    for (Letter& letter : letters) {
        if (mailbox->abandoned)
            return;
        if (auto* frame = std::get_if<Bytes>(&letter)) {
            MsgObj buffer(std::move(*frame));
            callback(SocketEvent::tcp_data, &buffer);
        } else if (const auto* addresses = std::get_if<HostAddresses>(&letter)) {
            resolved(*addresses);
        } else if (const auto* closed = std::get_if<Closed>(&letter)) {
            logInfo("socket ended: {}", closed->reason);
            callback(SocketEvent::tcpCleanup, nullptr);
        } else {
            callback(SocketEvent::tcpConnected, nullptr);
        }
    }
}

} // namespace zq
