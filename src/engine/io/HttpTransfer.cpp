#include "engine/io/HttpTransfer.h"

#include <algorithm>
#include <cstdlib>

namespace zq {
namespace {

constexpr int kMaxRedirects = 5;

long milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    std::string result = curl_url_get(url, part, &text, 0) == CURLUE_OK ? text : "";
    curl_free(text);
    return result;
}

HttpError errorOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpError::none;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::timeout;
    case CURLE_WRITE_ERROR: return HttpError::tooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::badAddress;
    default: return HttpError::network;
    }
}

struct Address {
    std::string scheme;
    /// In lower case, since host names ignore it.
    std::string host;
    std::string port;

    [[nodiscard]] bool loopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};

std::optional<Address> parse(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::string host = partOf(url.get(), CURLUPART_HOST);
    std::ranges::transform(host, host.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return Address{partOf(url.get(), CURLUPART_SCHEME), std::move(host), partOf(url.get(), CURLUPART_PORT)};
}

bool allows(const std::optional<Address>& address, bool allowPlainHttp) {
    return address && !address->host.empty() && address->port != "0" &&
           (address->scheme == "https" || (address->scheme == "http" && (allowPlainHttp || address->loopback())));
}

std::chrono::steady_clock::duration seconds(double count) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(count));
}

} // namespace

bool mayFetch(std::string_view url, bool allowPlainHttp) {
    return allows(parse(url), allowPlainHttp);
}

bool mayRedirect(std::string_view from, std::string_view to, bool allowPlainHttp) {
    const auto start = parse(from);
    const auto next = parse(to);
    return allows(next, allowPlainHttp) && !(start && start->scheme == "https" && next->scheme != "https");
}

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request, Http::OnResponse onResponse, Http::OnChunk onChunk)
    : multi_(multi),
      onResponse_(std::move(onResponse)),
      onChunk_(std::move(onChunk)),
      maxBytes_(request.maxBytes),
      bytesAllowed_(request.maxBytes),
      stallTimeout_(request.stallTimeout),
      allowPlainHttp_(request.allowPlainHttp),
      followsRedirects_(!request.body),
      redirectsLeft_(kMaxRedirects),
      deadline_(request.timeout > 0 ? std::optional(Ticks::now() + seconds(request.timeout)) : std::nullopt) {
    setOptions(request);
    if (!setAddress(request.url)) {
        outcome_ = HttpError::badAddress;
        return;
    }
    start();
}

HttpTransfer::~HttpTransfer() {
    close();
}

bool HttpTransfer::setAddress(const std::string& url) {
    const auto address = parse(url);
    if (!allows(address, allowPlainHttp_))
        return false;
    url_ = url;
    return curl_easy_setopt(easy_.get(), CURLOPT_NOPROXY, address->loopback() ? "*" : nullptr) == CURLE_OK &&
           curl_easy_setopt(easy_.get(), CURLOPT_PROTOCOLS_STR, address->scheme.c_str()) == CURLE_OK &&
           curl_easy_setopt(easy_.get(), CURLOPT_URL, url.c_str()) == CURLE_OK;
}

void HttpTransfer::start() {
    long limit = 0;
    if (deadline_) {
        limit = static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - Ticks::now()).count());
        if (limit <= 0) {
            outcome_ = HttpError::timeout;
            return;
        }
    }
    curl_easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, limit);
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK)
        outcome_ = HttpError::network;
}

void HttpTransfer::setOptions(const HttpRequest& request) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // An abort must not wait for a name lookup.
    // Redirects are followed here, so that a hop is checked before its host is looked up.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));

    // A folder of certificates is read on demand, while parsing the system's whole bundle would cost several frames.
    const char* bundle = std::getenv("SSL_CERT_FILE");
    if (bundle || curl_version_info(CURLVERSION_NOW)->capath)
        set(CURLOPT_CAINFO, bundle);

    for (const auto& [name, value] : request.headers)
        if (const std::string line = name + ": " + value; line.find_first_of("\r\n") == std::string::npos)
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    set(CURLOPT_HTTPHEADER, headers_.get());
    if (request.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
}

// Counted here because libcurl's own size limit believes the announced length.
std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    if (length > transfer.bytesAllowed_)
        return CURL_WRITEFUNC_ERROR;
    transfer.bytesAllowed_ -= length;
    transfer.body_.append(bytes, length);
    transfer.lastHeard_ = Ticks::now();
    return length;
}

void HttpTransfer::collectResults(CURLM* multi) {
    // A redirect puts its handle back, so the queue is read to its end first.
    std::vector<std::pair<HttpTransfer*, CURLcode>> ended;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            ended.emplace_back(transfer, message->data.result);
    }
    for (const auto& [transfer, code] : ended)
        transfer->ended(code);
}

void HttpTransfer::ended(CURLcode code) {
    const char* next = nullptr;
    if (code == CURLE_OK && redirecting() && curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &next) == CURLE_OK &&
        next)
        return follow(next);
    outcome_ = errorOf(code);
}

void HttpTransfer::follow(const std::string& url) {
    curl_multi_remove_handle(multi_, easy_.get());
    if (redirectsLeft_-- == 0) {
        outcome_ = HttpError::network;
        return;
    }
    if (!mayRedirect(url_, url, allowPlainHttp_) || !setAddress(url)) {
        outcome_ = HttpError::badAddress;
        return;
    }
    body_.clear();
    bytesAllowed_ = maxBytes_;
    lastHeard_ = Ticks::now();
    start();
}

void HttpTransfer::deliver() {
    if (!closed_ && onChunk_ && !body_.empty() && !redirecting())
        deliverChunk();
    if (!closed_ && !outcome_ && stalled())
        outcome_ = HttpError::timeout;
    if (closed_ || !outcome_)
        return;
    const HttpResponse response = *outcome_ == HttpError::none
                                      ? HttpResponse{.status = status(), .body = std::move(body_)}
                                      : HttpResponse{.error = *outcome_};
    close();
    if (onResponse_)
        onResponse_(response);
}

void HttpTransfer::deliverChunk() {
    const std::string bytes = std::exchange(body_, {});
    HttpChunk chunk{.status = status(), .bytes = bytes};
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        chunk.length = length;
    if (!onChunk_(chunk))
        outcome_ = HttpError::notStored;
}

void HttpTransfer::close() {
    if (!std::exchange(closed_, true))
        curl_multi_remove_handle(multi_, easy_.get());
}

int HttpTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

bool HttpTransfer::redirecting() const {
    return followsRedirects_ && !outcome_ && status() / 100 == 3;
}

bool HttpTransfer::stalled() const {
    return stallTimeout_.count() > 0 && Ticks::now() - lastHeard_ > stallTimeout_;
}

} // namespace zq
