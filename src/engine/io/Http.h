#pragma once

#include "engine/core/Subscription.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, otherwise a GET.
    std::optional<std::string> body;
    /// An empty value takes away a header that would be sent by default, such as the "Content-Type" of a POST.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Names of headers that, like "Authorization" and "Cookie", a redirect to another host, scheme or port leaves out.
    std::vector<std::string> credentials;
    /// Seconds for the whole exchange, for the connection, and for a silence; 0 sets no limit. A line of the header
    /// breaks a silence as a piece of the body does.
    double timeout = 10;
    double connectTimeout = 0;
    double stallTimeout = 0;
    /// Ends the exchange as a stalled one when, over some `speedWindow` seconds, fewer than `lowestSpeed` bytes a
    /// second have arrived, headers included; 0 sets no limit.
    double lowestSpeed = 0;
    double speedWindow = 0;
    /// A longer answer fails.
    std::uint64_t maxBytes = 8 << 20;
    /// Without this, only loopback may be reached unencrypted.
    bool allowPlainHttp = false;
};

enum class HttpError { none, badAddress, network, timeout, tooLarge, notStored };

struct HttpResponse {
    /// 0, and no body, when the exchange failed.
    int status = 0;
    std::string body;
    HttpError error = HttpError::none;
    /// For a log: why the exchange failed, where that is known.
    std::string why;

    [[nodiscard]] bool ok() const { return status / 100 == 2; }
};

/// What has come of an answer since the last frame.
struct HttpChunk {
    int status = 0;
    std::string_view bytes;
    /// The length of the whole body, when the server has announced it.
    std::optional<std::uint64_t> length;
};

/// HTTP requests that never hold up a frame. Callbacks run inside `poll`, never inside `send`.
class Http {
public:
    using OnResponse = std::function<void(const HttpResponse&)>;
    /// Answers false to end the request with `HttpError::notStored`.
    using OnChunk = std::function<bool(const HttpChunk&)>;

    Http();
    ~Http();

    /// `onResponse` is called once, unless the subscription is dropped first, which aborts the request.
    /// With `onChunk` the body goes there piece by piece instead of into the response.
    Subscription send(const HttpRequest& request, OnResponse onResponse, OnChunk onChunk = {});

    /// Moves every request on; call it once per frame.
    void poll();
    [[nodiscard]] std::size_t pendingCount() const;

private:
    struct Pool;
    std::unique_ptr<Pool> pool_;
};

/// Whether a request may go to the address: https, or plain http to loopback or where `allowPlainHttp` says so.
[[nodiscard]] bool mayFetch(std::string_view url, bool allowPlainHttp = false);
/// Whether a redirect may lead on from one address to the next: where a request may go, and never from https back
/// to plain http. A refused hop is not contacted.
[[nodiscard]] bool mayRedirect(std::string_view from, std::string_view to, bool allowPlainHttp = false);

/// The kind of failure and why, such as "timeout: silent for 15 s", or the status of an answer.
[[nodiscard]] std::string describe(const HttpResponse& response);

/// Percent-encodes a text for a query value or one step of a path.
[[nodiscard]] std::string urlEncode(std::string_view text);

Http& http();

} // namespace zq
