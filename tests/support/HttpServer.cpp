/*
 * Runs an httplib server on its own thread and answers from a table of handlers that the test
 * fills through `serve` and `handle`. Each request is recorded, looked up by path and turned into
 * a `Reply`, whose `Ending` decides whether the body is sent normally or through a provider that
 * misbehaves on purpose. One mutex guards both the table and the record, as the test and the
 * server's threads share them. `finishRequests` drives the client side from the test's thread.
 */
#include "support/HttpServer.h"

#include "engine/io/Http.h"

#include <httplib.h>

namespace zq {

using namespace std::chrono_literals;

struct HttpServer::State {
    explicit State(std::string address) : host(std::move(address)) {}

    std::string host;
    httplib::Server server;
    // Binding needs `host` and `server`, so this member must stay declared after them. The port is
    // known before the thread starts, which lets `url` use it.
    int port = server.bind_to_any_port(host);
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    Reply replyTo(const httplib::Request& raw) {
        // Held while the handler runs, so handlers run one at a time and `request` cannot be moved
        // by another insertion. A handler must not call `serve`, `handle` or `requests` on this
        // server, as they lock the same mutex.
        const std::scoped_lock lock(mutex);
        // Query and header names may repeat in httplib; the maps keep the first value.
        const Request& request = requests.emplace_back(Request{raw.method,
                                                               raw.path,
                                                               {raw.params.begin(), raw.params.end()},
                                                               {raw.headers.begin(), raw.headers.end()},
                                                               raw.body});
        const auto handler = handlers.find(raw.path);
        return handler == handlers.end() ? Reply{.status = 404} : handler->second(request);
    }

    void answer(const httplib::Request& raw, httplib::Response& response) {
        const Reply reply = replyTo(raw);
        // Left unset, the status becomes 206 for a range.
        if (reply.status != 200)
            response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.ending == Ending::complete)
            return response.set_content(reply.body, "application/octet-stream");
        // The provider runs after `answer` has returned, hence the captured copy of the reply.
        // Returning false drops the connection without the closing chunk.
        response.set_chunked_content_provider(
            "application/octet-stream", [reply](size_t sent, httplib::DataSink& sink) {
                if (reply.ending == Ending::trickle) {
                    std::this_thread::sleep_for(5ms);
                    // `sent` keeps growing, so the remainder wraps it: with a body of 3 bytes, the
                    // fourth call sends byte 0 again.
                    return !reply.body.empty() && sink.write(&reply.body[sent % reply.body.size()], 1);
                }
                if (!reply.body.empty() && (sent == 0 || reply.ending == Ending::endless))
                    return sink.write(reply.body.data(), reply.body.size());
                // Reached once the body is out: `cut` then ends with false, while `stall` comes
                // back here until the client has gone.
                std::this_thread::sleep_for(2ms);
                return reply.ending == Ending::stall && sink.is_writable();
            });
    }
};

HttpServer::HttpServer(std::string host) : state_(std::make_unique<State>(std::move(host))) {
    const auto answer = [this](const auto& request, auto& response) { state_->answer(request, response); };
    // An idle connection would hold up the server's end.
    state_->server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // httplib ignores `stop` on a server that is not running yet, and the destructor's `join`
    // would then wait for ever.
    while (!state_->server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    state_->server.stop();
    state_->thread.join();
}

std::string HttpServer::url(const std::string& path) const {
    return "http://" + state_->host + ":" + std::to_string(state_->port) + path;
}

void HttpServer::serve(const std::string& path, Reply reply) {
    handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpServer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

std::vector<HttpServer::Request> HttpServer::requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

void finishRequests(Http& http) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    for (http.poll(); http.pendingCount() > 0; http.poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("a request is still unanswered");
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace zq
