#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zq {

class Http;

/// A web server on loopback. Paths that it has not been given answer 404; ranges are honoured.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// What follows the body: its proper end, a dropped connection, silence, or the body again for ever, at once or
    /// (`trickle`) one byte every few milliseconds.
    enum class Ending { complete, cut, stall, endless, trickle };

    struct Reply {
        std::string body;
        int status = 200;
        Ending ending = Ending::complete;
        std::map<std::string, std::string> headers;
    };

    /// Listens on a loopback address of 127.0.0.0/8.
    explicit HttpServer(std::string host = "127.0.0.1");
    ~HttpServer();

    /// The address of a path that starts with "/".
    [[nodiscard]] std::string url(const std::string& path = "/") const;

    void serve(const std::string& path, Reply reply);
    /// The handler runs on a thread of the server.
    void handle(const std::string& path, std::function<Reply(const Request&)> handler);

    /// Everything asked so far, oldest first.
    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Polls until every request has been answered. Throws when that takes more than some seconds.
void finishRequests(Http& http);

} // namespace zq
