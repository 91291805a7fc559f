#pragma once

#include "engine/io/Http.h"

#include <array>
#include <chrono>
#include <curl/curl.h>
#include <deque>

namespace zq {

/// One request of `Http` while it is under way.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, const HttpRequest& request, Http::OnResponse onResponse, Http::OnChunk onChunk);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Takes note of the transfers of `multi` that have ended.
    static void collectResults(CURLM* multi);

    /// Hands over what has arrived, and the response once there is one.
    void deliver();
    /// Closes the connection; no callback follows.
    void close();
    [[nodiscard]] bool closed() const { return closed_; }

private:
    using Ticks = std::chrono::steady_clock;

    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self);
    static std::size_t receiveHeader(char* bytes, std::size_t size, std::size_t count, void* self);
    void heard(std::size_t bytes);
    void fail(HttpError error, std::string why);
    /// Aims the next request at an address; false when the rule refuses it, before anything is contacted.
    bool setAddress(const std::string& url);
    void setOptions(const HttpRequest& request);
    void start();
    /// Takes in how the present request has ended: the next hop of a redirect, or the outcome.
    void ended(CURLcode code);
    void follow(const std::string& url);
    /// Sends the headers, less the credentials once a hop has left the first host, scheme or port.
    void useHeaders();
    [[nodiscard]] int status() const;
    /// The body of a redirect that may yet be followed is held back.
    [[nodiscard]] bool redirecting() const;
    [[nodiscard]] bool stalled() const;
    [[nodiscard]] bool tooSlow();
    void deliverChunk();

    CURLM* multi_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::vector<std::pair<std::string, std::string>> headerLines_;
    std::vector<std::string> credentials_;
    bool credentialsDropped_ = false;
    Http::OnResponse onResponse_;
    Http::OnChunk onChunk_;
    const std::uint64_t maxBytes_;
    std::uint64_t bytesAllowed_;
    std::chrono::duration<double> stallTimeout_;
    const double lowestSpeed_;
    const std::chrono::duration<double> speedWindow_;
    const bool allowPlainHttp_;
    const bool followsRedirects_;
    int redirectsLeft_;
    const std::optional<Ticks::time_point> deadline_;
    Ticks::time_point lastHeard_ = Ticks::now();
    std::uint64_t bytesHeard_ = 0;
    /// Bytes heard by then, a few to a window, the oldest at or before the window's start.
    std::deque<std::pair<Ticks::time_point, std::uint64_t>> heardBy_{{lastHeard_, 0}};
    std::string url_;
    std::string body_;
    std::optional<HttpError> outcome_;
    std::string why_;
    std::array<char, CURL_ERROR_SIZE> curlMessage_{};
    bool closed_ = false;
};

} // namespace zq
