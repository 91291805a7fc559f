/*
 * Runs the HTTP client, file downloads and the rules for addresses against servers on loopback.
 * `fetch` and `fetchFile` start a request, let `finishRequests` drive the client until the answer
 * has come, and hand it back, so a test reads as a plain call. `HttpServer` gives scripted replies
 * and records what it heard; `Trickler` sends its bytes slowly, and `Doorway` only counts
 * connections. Those last two own raw sockets, and `Trickler` also a thread. The tests of
 * `mayFetch`, `mayRedirect` and `UrlOpener` use no network.
 */
#include "engine/io/Http.h"

#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "engine/io/UrlOpener.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <atomic>
#include <fmt/core.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace zq {
namespace {

using enum HttpServer::Ending;
using testing::ElementsAre;
using testing::IsEmpty;

struct HttpTest : testing::Test {
    HttpServer server;
    TempFolder folder;
    Files disk{folder.path(), folder.path()};
    Http client;

    // The callback writes to a local, so it must not run after this method returns. `running`
    // keeps the request alive until then, as dropping a subscription aborts it. `value()` throws
    // when no answer came, which fails the test.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        const Subscription running = client.send(request, [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside send";
        finishRequests(client);
        return answer.value();
    }

    // The address, the path and `onDone` are overwritten here; only the other options of the
    // caller count. If `onDone` never ran, a default response would come back.
    HttpResponse fetchFile(Download download = {}) {
        HttpResponse answer;
        download.url = server.url("/file");
        download.path = "in/file";
        download.onDone = [&](const HttpResponse& response) { answer = response; };
        const Subscription running = startDownload(client, disk, download);
        finishRequests(client);
        return answer;
    }

    std::optional<std::string> fetched() { return disk.read(folder.path("in/file")); }
};

TEST_F(HttpTest, PostsBodyAndHeadersAndReportsTheStatus) {
    server.serve("/pay", {.body = "no", .status = 402});
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string body("a\0b", 3);
    // Unencoded, the & would end `q` after "a". The line break in `X-Bad` would start a header of
    // its own if it were sent as it is.
    const HttpResponse response = fetch({.url = server.url("/pay?q=" + urlEncode("a&b ₹")),
                                         .body = body,
                                         .headers = {{"X-Key", "1"}, {"X-Bad", "1\r\nX-Smuggled: 1"}}});
    EXPECT_EQ(response.status, 402);
    EXPECT_EQ(response.body, "no");
    EXPECT_FALSE(response.ok());
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.query.at("q"), "a&b ₹");
    EXPECT_EQ(request.headers.at("X-Key"), "1");
    EXPECT_FALSE(request.headers.contains("X-Smuggled"));
}

TEST_F(HttpTest, FailuresGiveAnEmptyAnswerWithTheirCause) {
    const std::string local = "file://" + folder.put("secret", "x");
    server.serve("/stall", {.body = "x", .ending = stall});
    server.serve("/cut", {.body = "x", .ending = cut});
    server.serve("/endless", {.body = std::string(999, 'x'), .ending = endless});
    server.serve("/astray", {.status = 302, .headers = {{"Location", local}}});
    // A right-to-left override and an escape character must reach the message percent-encoded,
    // since raw they could alter how a terminal shows it.
    server.serve("/mirrored", {.status = 302, .headers = {{"Location", "http://127.0.0.2/\u202e\x1b["}}});
    // What libcurl says is only checked to be there.
    const std::tuple<HttpRequest, HttpError, std::string> cases[] = {
        {{.url = server.url("/stall"), .timeout = 0.1}, HttpError::timeout, ""},
        {{.url = server.url("/stall"), .stallTimeout = 0.1}, HttpError::timeout, "timeout: silent for 0.1 s"},
        {{.url = server.url("/cut")}, HttpError::network, ""},
        {{.url = server.url("/endless"), .maxBytes = 5000}, HttpError::tooLarge, "tooLarge: longer than 5000 bytes"},
        {{.url = server.url("/astray")},
         HttpError::badAddress,
         "badAddress: the redirect to " + local + " is refused: file is not fetched"},
        {{.url = server.url("/mirrored")},
         HttpError::badAddress,
         "badAddress: the redirect to http://127.0.0.2/%E2%80%AE%1B[ is refused: it cannot be read as an address"},
        {{.url = local}, HttpError::badAddress, "badAddress: file is not fetched"},
        {{.url = ""}, HttpError::badAddress, "badAddress: it cannot be read as an address"},
        {{.url = "http://127.0.0.2:1/not-the-loopback-name"},
         HttpError::badAddress,
         "badAddress: plain http goes only to loopback"},
    };
    for (const auto& [request, error, why] : cases) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.error, error) << request.url;
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.why, "") << request.url;
        if (!why.empty()) {
            EXPECT_EQ(describe(response), why);
        }
    }
}

TEST_F(HttpTest, OnlyTheRedirectsThatBrowsersFollowAreFollowed) {
    server.serve("/end", {.body = "end"});
    for (const int status : {300, 301, 302, 303, 304, 305, 306, 307, 308}) {
        server.serve("/hop", {.status = status, .headers = {{"Location", "/end"}}});
        const bool followed = status != 300 && status != 304 && status != 305 && status != 306;
        EXPECT_EQ(fetch({.url = server.url("/hop")}).status, followed ? 200 : status) << status;
    }
    // Five of the nine statuses are followed: 301, 302, 303, 307 and 308. The count proves that
    // the others did not fetch the target even though they carried a `Location`.
    EXPECT_EQ(std::ranges::count(server.requests(), "/end", &HttpServer::Request::path), 5);
}

TEST_F(HttpTest, CredentialsGoOnlyWhereTheyWereSentAtFirst) {
    HttpServer other;
    server.serve("/end", {.body = "near"});
    other.serve("/end", {.body = "far"});
    other.serve("/back", {.status = 307, .headers = {{"Location", server.url("/end")}}});
    std::string byName = server.url("/end");
    // Same server and port under another host name: the comparison goes by the name, so this
    // counts as elsewhere.
    byName.replace(byName.find("127.0.0.1"), 9, "localhost");
    // The server that is reached at the end, and whether the credentials come along.
    const std::tuple<std::string, HttpServer*, bool> hops[] = {
        {"/end", &server, true},
        {byName, &server, false},
        {other.url("/end"), &other, false},
        {other.url("/back"), &server, false},
    };
    // `Authorization` and `cookie` count as credentials unasked, `X-Key` because the request names
    // it, in another case. In the last row the chain leaves the server and comes back, and what
    // was dropped on the way out stays dropped.
    for (const auto& [target, reached, kept] : hops) {
        server.serve("/hop", {.status = 302, .headers = {{"Location", target}}});
        ASSERT_TRUE(fetch({.url = server.url("/hop"),
                           .headers = {{"Authorization", "Basic a"}, {"cookie", "b=1"}, {"X-Key", "c"}, {"X-Log", "d"}},
                           .credentials = {"x-key"}})
                        .ok())
            << target;
        const auto heard = reached->requests().back().headers;
        for (const char* name : {"Authorization", "cookie", "X-Key"})
            EXPECT_EQ(heard.contains(name), kept) << target << " " << name;
        EXPECT_TRUE(heard.contains("X-Log")) << target;
    }
}

/// A server on loopback that answers each request with the same bytes: the first `atOnce` of them at once, and then
/// the others one at a time.
class Trickler {
public:
    // Port 0 lets the system pick a free port, which `getsockname` then reads back. The socket
    // listens before the constructor returns, so a client may connect even before the thread
    // reaches `accept`.
    Trickler(std::string bytes, std::chrono::milliseconds gap, std::size_t atOnce = 0)
        : bytes_(std::move(bytes)), gap_(gap), atOnce_(atOnce), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 4) != 0 || getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    Trickler(const Trickler&) = delete;
    // The order matters. The flag goes first so that the thread stops at its next check;
    // `shutdown` wakes it from `accept`; and the descriptor is closed only after the join, when
    // the thread can no longer use its number.
    ~Trickler() {
        stopping_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        ::close(socket_);
    }

    [[nodiscard]] std::string url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

private:
    void serve() {
        // Peers are served one after another. `close` stands in the loop's step so that `continue`
        // also reaches it, and a failing `accept`, as after `shutdown`, ends the loop.
        for (int peer = 0; !stopping_ && (peer = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(peer)) {
            std::string head(4096, '\0');
            // Reads up to the blank line that ends the request's head. A full buffer leaves room
            // for zero bytes, so `recv` returns 0 and the loop ends there too.
            for (std::size_t got = 0; head.substr(0, got).find("\r\n\r\n") == std::string::npos;) {
                const ssize_t more = ::recv(peer, head.data() + got, head.size() - got, 0);
                if (more <= 0)
                    break;
                got += static_cast<std::size_t>(more);
            }
            const std::size_t first = std::min(atOnce_, bytes_.size());
            // `MSG_NOSIGNAL` turns a write to a client that has hung up into an error; otherwise
            // SIGPIPE would end the whole test program.
            if (::send(peer, bytes_.data(), first, MSG_NOSIGNAL) != static_cast<ssize_t>(first))
                continue;
            for (const char byte : std::string_view(bytes_).substr(first)) {
                std::this_thread::sleep_for(gap_);
                if (stopping_ || ::send(peer, &byte, 1, MSG_NOSIGNAL) != 1)
                    break;
            }
        }
    }

    std::string bytes_;
    std::chrono::milliseconds gap_;
    std::size_t atOnce_;
    int socket_;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

// Builds a complete answer whose length is declared, so the client knows the end without a closed
// connection. Each padding line is 10 bytes, which at 5 ms a byte takes 50 ms.
std::string answerOf(std::string_view body, int headerLines = 0) {
    std::string head = "HTTP/1.1 200 OK\r\n";
    for (int line = 0; line < headerLines; ++line)
        head += "X-Pad: 1\r\n";
    return fmt::format("{}Content-Length: {}\r\n\r\n{}", head, body.size(), body);
}

TEST_F(HttpTest, LinesOfAHeaderThatTrickleBreakASilence) {
    // A line every 50 ms, and the body after more than a second.
    const Trickler slowHead(answerOf("ok", 20), std::chrono::milliseconds(5));
    // The head has 238 bytes and so takes about 1.2 s, over twice the silence allowed. It passes
    // only if bytes of the head count as a sign of life; a `timeout` of 0 sets no limit on the
    // whole.
    const HttpResponse response = fetch({.url = slowHead.url(), .timeout = 0, .stallTimeout = 0.5});
    EXPECT_EQ(response.body, "ok") << describe(response);
}

TEST_F(HttpTest, AnExchangeSlowerThanTheLowestSpeedOverItsWindowEndsAsStalled) {
    using std::chrono::milliseconds;
    // A body at up to 1000 and at 40 bytes a second, each for longer than a window.
    const std::pair<milliseconds, bool> speeds[] = {{milliseconds(1), true}, {milliseconds(25), false}};
    for (const auto& [gap, fastEnough] : speeds) {
        const std::string answer = answerOf(std::string(600, 'x'));
        // The head goes out at once so that only the body trickles. At 25 ms a byte, a window of
        // 0.4 s holds about 16 bytes, where 100 a second needs 40; at 1 ms it holds up to 400.
        const Trickler trickler(answer, gap, answer.find("\r\n\r\n") + 4);
        // A byte every 25 ms never lets the stall limit of 1 s run out, so it is the speed rule
        // that ends the slow body.
        const HttpRequest request{
            .url = trickler.url(), .timeout = 0, .stallTimeout = 1, .lowestSpeed = 100, .speedWindow = 0.4};
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.ok(), fastEnough) << describe(response);
        if (!fastEnough) {
            EXPECT_EQ(describe(response), "timeout: fewer than 100 bytes a second over 0.4 s");
        }
    }
}

TEST_F(HttpTest, EveryHopOfARedirectKeepsToTheRuleOfTheFirst) {
    // Loopback to the system, but not by the names that the rule counts as loopback.
    HttpServer elsewhere("127.0.0.2");
    elsewhere.serve("/ip", {.body = "far"});
    server.serve("/ip", {.body = "near"});
    server.serve("/away", {.status = 302, .headers = {{"Location", elsewhere.url("/ip")}}});
    server.serve("/home", {.status = 302, .headers = {{"Location", server.url("/ip")}}});

    EXPECT_EQ(fetch({.url = server.url("/away")}).error, HttpError::badAddress);
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
    EXPECT_EQ(fetch({.url = server.url("/home")}).body, "near");
    EXPECT_EQ(fetch({.url = server.url("/away"), .allowPlainHttp = true}).body, "far");
}

/// A port on a loopback address that answers nobody, and counts who connects to it.
class Doorway {
public:
    // Non-blocking, so that `arrivals` can empty the queue and return instead of waiting for a
    // next client.
    explicit Doorway(const char* host) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, host, &address.sin_addr);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(socket_, generic, size) != 0 || listen(socket_, 16) != 0 || getsockname(socket_, generic, &size) != 0)
            throw std::runtime_error("cannot listen");
        port_ = ntohs(address.sin_port);
    }
    Doorway(const Doorway&) = delete;
    ~Doorway() { close(socket_); }

    [[nodiscard]] int port() const { return port_; }

    /// Connections made so far, finished or not.
    int arrivals() {
        // The system completes connections while they wait in the queue, so a client is counted
        // even if it came long before this call. The total is kept in the member, so repeated
        // calls add to it.
        for (int arrived = 0; (arrived = accept(socket_, nullptr, nullptr)) >= 0; ++arrivals_)
            close(arrived);
        return arrivals_;
    }

private:
    int socket_;
    int port_ = 0;
    int arrivals_ = 0;
};

TEST_F(HttpTest, ARefusedHopIsABadAddressThatIsNeverContacted) {
    Doorway near("127.0.0.1");
    Doorway far("127.0.0.2");
    const std::string targets[] = {
        fmt::format("http://127.0.0.2:{}/", far.port()),
        fmt::format("http://localhost.:{}/", near.port()),
        fmt::format("ftp://127.0.0.1:{}/", near.port()),
        "http://localhost.evil/",
        "http://127.0.0.1:0/",
        "file:///etc/passwd",
    };
    // Each target is tried both as a redirect and as the first address. The two ports really
    // listen, so a connection would show in the counts below.
    for (const std::string& target : targets) {
        server.serve("/hop", {.status = 302, .headers = {{"Location", target}}});
        EXPECT_EQ(fetch({.url = server.url("/hop")}).error, HttpError::badAddress) << target;
        EXPECT_EQ(fetch({.url = target}).error, HttpError::badAddress) << target;
    }
    EXPECT_EQ(near.arrivals(), 0);
    EXPECT_EQ(far.arrivals(), 0);
}

TEST_F(HttpTest, FollowsFiveRedirectsOnlyAndHandsOverOnlyTheLastBody) {
    server.serve("/0", {.body = "end"});
    for (int hop = 1; hop <= 6; ++hop)
        server.serve(
            fmt::format("/{}", hop),
            {.body = "moved", .status = hop % 2 ? 301 : 307, .headers = {{"Location", fmt::format("{}", hop - 1)}}});
    // The five bodies of "moved" make 25 bytes, yet a limit of 5 holds: redirects do not add to
    // the size of the answer.
    EXPECT_EQ(fetch({.url = server.url("/5"), .maxBytes = 5}).body, "end");
    EXPECT_EQ(fetch({.url = server.url("/6")}).error, HttpError::network);
    EXPECT_EQ(fetch({.url = server.url("/1"), .body = "x"}).status, 301) << "a POST is not redirected";

    // The body of a redirect is no piece of the answer, even when it comes slowly.
    server.serve("/slow", {.body = "moved", .status = 302, .ending = stall, .headers = {{"Location", "/0"}}});
    std::string pieces;
    const auto collect = [&](const HttpChunk& chunk) { return pieces += chunk.bytes, true; };
    const Subscription quick = client.send({.url = server.url("/2")}, {}, collect);
    const Subscription slow = client.send({.url = server.url("/slow"), .stallTimeout = 0.2}, {}, collect);
    finishRequests(client);
    // The one "end" comes from the quick request. The slow one times out within its redirect, so
    // it adds neither "moved" nor a second "end".
    EXPECT_EQ(pieces, "end");
}

TEST(HttpRule, AllowsHttpsAndPlainHttpOnlyToLoopbackUnlessToldOtherwise) {
    // The columns are the address, whether plain http is allowed, and the verdict. Port `00` is
    // refused even with that permission. The last address has a zero byte inside, kept by the
    // explicit length of 19.
    const std::tuple<std::string, bool, bool> cases[] = {
        {"https://a.example/x?y", false, true},
        {"http://127.0.0.1:9/", false, true},
        {"http://localhost/", false, true},
        {"http://[::1]:9/", false, true},
        {"http://LOCALHOST/", false, true},
        {"HTTP://LocalHost:9/", false, true},
        {"http://127.0.0.2/", false, false},
        {"http://localhost./", false, false},
        {"http://127.0.0.1:0/", false, false},
        {"http://127.0.0.1:00/", true, false},
        {"http://a.example/", false, false},
        {"http://a.example/", true, true},
        {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},
        {"ftp://a.example/", true, false},
        {"https://", false, false},
        {"", false, false},
        {std::string("https://a\0.example/", 19), false, false},
    };
    for (const auto& [url, allowPlainHttp, allowed] : cases)
        EXPECT_EQ(mayFetch(url, allowPlainHttp), allowed) << url;
}

TEST(HttpRule, ARedirectNeverLeadsFromHttpsBackToPlainHttp) {
    // A step down from https is refused even where the target alone would pass: loopback in the
    // second row, an allowed plain address in the third.
    const std::tuple<const char*, const char*, bool, bool> cases[] = {
        {"https://a.example/", "https://b.example/", false, true},
        {"https://a.example/", "http://127.0.0.1/", false, false},
        {"https://a.example/", "http://b.example/", true, false},
        {"http://127.0.0.1/", "https://b.example/", false, true},
        {"http://127.0.0.1/", "http://localhost:9/", false, true},
        {"http://127.0.0.1/", "http://LOCALHOST:9/", false, true},
        {"http://127.0.0.1/", "http://b.example/", false, false},
        {"http://a.example/", "http://b.example/", true, true},
        {"http://127.0.0.1/", "file:///etc/passwd", true, false},
    };
    for (const auto& [from, to, allowPlainHttp, allowed] : cases)
        EXPECT_EQ(mayRedirect(from, to, allowPlainHttp), allowed) << from << " to " << to;
}

TEST_F(HttpTest, AnAnswerMayAbortAnotherThatIsAlreadyDue) {
    int answers = 0;
    std::vector<Subscription> running;
    // An empty address fails without any network, so both answers are due together. The first
    // callback drops both subscriptions, its own among them, and the second must then stay silent.
    for (int i = 0; i < 2; ++i)
        running.push_back(client.send({}, [&](const HttpResponse&) { ++answers, running.clear(); }));
    finishRequests(client);
    EXPECT_EQ(answers, 1);
}

TEST_F(HttpTest, DownloadsLargeAndEmptyFilesOverAnyLeftover) {
    for (const std::string& content : {std::string(3 << 20, 'x'), std::string()}) {
        folder.put("in/file.part", "stale");
        server.serve("/file", {.body = content});
        std::uint64_t reported = 0;
        const auto onProgress = [&](std::uint64_t received, std::optional<std::uint64_t> total) {
            reported = received;
            EXPECT_EQ(total, content.size());
        };
        EXPECT_TRUE(fetchFile({.maxBytes = content.size(), .onProgress = onProgress}).ok());
        // Compared inside `EXPECT_TRUE` so that a mismatch does not print 3 MiB of text.
        EXPECT_TRUE(fetched() == content);
        EXPECT_EQ(reported, content.size());
        EXPECT_THAT(disk.list("in"), ElementsAre("file"));
    }
}

TEST_F(HttpTest, AFailedDownloadLeavesNoFile) {
    for (const HttpServer::Reply& reply : {HttpServer::Reply{.body = "gone", .status = 404},
                                           {.body = "abc", .ending = cut},
                                           {.body = "abc", .ending = stall},
                                           {.body = "abc", .ending = endless}}) {
        server.serve("/file", reply);
        EXPECT_FALSE(fetchFile({.stallTimeout = 0.1, .maxBytes = 100}).ok());
        EXPECT_THAT(disk.list("in"), IsEmpty());
    }
    server.serve("/file", {.body = "abc"});
    // The partial name ends in `.part`, so it is written as usual and only the step that needs the
    // final name fails. The partial file has to go as well.
    disk.failChange = [](std::string_view path) { return path.ends_with("/file"); };
    EXPECT_EQ(fetchFile().error, HttpError::notStored);
    EXPECT_THAT(disk.list("in"), IsEmpty());
}

TEST_F(HttpTest, ResumesWhereItWasCutAndStillKeepsToTheSizeLimit) {
    for (const std::uint64_t limit : {5, 6}) {
        server.serve("/file", {.body = "abc", .ending = cut});
        EXPECT_FALSE(fetchFile({.resume = true}).ok());
        // The first three bytes differ from those received before the cut, so "abcdef" can result
        // only if the kept "abc" is used and the rest is taken from byte 3 on. The limit counts
        // the joined file: 3 + 3 = 6 bytes pass at 6 and fail at 5.
        server.serve("/file", {.body = "???def"});
        EXPECT_EQ(fetchFile({.maxBytes = limit, .resume = true}).ok(), limit == 6);
    }
    EXPECT_EQ(fetched(), "abcdef");
}

TEST(UrlOpener, OpensOnlyOutsideAddresses) {
    std::vector<std::string> opened;
    const UrlOpener opener{.launcher = [&](const std::string& url) { return opened.push_back(url), true; }};
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "", "https://a/\nb", "https://a/?b=$(c)"})
        opener.open(url);
    EXPECT_THAT(opened, ElementsAre("https://a/?b=$(c)"));
}

TEST(UrlOpener, TakesOnlyTheAddedSchemesThatItMayOpen) {
    // A scheme starts with a letter, and digits, `+`, `-` and `.` may follow; the colon is not
    // part of it. Changing the case of `http` or `file` does not get it accepted.
    const std::pair<const char*, bool> schemes[] = {
        {"upi", true},       {"weixin", true},      {"ms-settings+x.1", true},
        {"http", false},     {"HTTP", false},       {"file", false},
        {"File", false},     {"javascript", false}, {"data", false},
        {"vbscript", false}, {"", false},           {"upi:", false},
        {"1up", false},      {"u pi", false},
    };
    for (const auto& [scheme, allowed] : schemes)
        EXPECT_EQ(mayOpenScheme(scheme), allowed) << scheme;

    std::vector<std::string> opened;
    const UrlOpener opener{.launcher = [&](const std::string& url) { return opened.push_back(url), true; }};
    // The caller adds all four schemes, yet only `upi` opens: the list cannot lift the ban on the
    // others.
    for (const char* url : {"upi://pay?am=1", "file:///etc/passwd", "data:text/html,x", "javascript:alert(1)"})
        opener.open(url, {"upi", "file", "data", "javascript"});
    EXPECT_THAT(opened, ElementsAre("upi://pay?am=1"));
}

} // namespace
} // namespace zq
