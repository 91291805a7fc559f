/*
 * Carries one HTTP exchange through libcurl's multi interface and decides which addresses it may
 * touch. The constructor checks the address and puts the easy handle into a shared multi handle;
 * while that is driven from outside, the receiving callbacks gather the body and note when bytes
 * come in. `collectResults` then turns each finished handle into an outcome or sends it on to the
 * next hop. The user's callbacks run only from `deliver`. A failure at an earlier step is just
 * noted in `outcome_`, so it reaches the caller by the same path as an answer.
 */
#include "engine/io/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kMaxRedirects = 5;
/// The redirects that the Fetch standard follows; any other status, 304 among them, is the answer.
constexpr int kRedirects[] = {301, 302, 303, 307, 308};
/// Headers that no request carries on to another host.
constexpr std::string_view kCredentials[] = {"Authorization", "Cookie"};
/// Samples of a window's bytes: a later stall is seen this share of a window late at most.
constexpr int kSamplesPerWindow = 10;

// 2.5 becomes 2500; anything below a millisecond is cut off, so 0.0004 becomes 0.
long milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

// A part that the address lacks, such as a port left unsaid, comes back as an empty string. The
// text belongs to libcurl and is copied before it is freed.
std::string partOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    std::string result = curl_url_get(url, part, &text, flags) == CURLUE_OK ? text : "";
    curl_free(text);
    return result;
}

// A write error means "too large" because `receive` refuses bytes only when they exceed the limit,
// and `receiveHeader` accepts everything.
HttpError errorOf(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpError::none;
    case CURLE_OPERATION_TIMEDOUT: return HttpError::timeout;
    case CURLE_WRITE_ERROR: return HttpError::tooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpError::badAddress;
    default: return HttpError::network;
    }
}

// Header names ignore case, so "cookie" must match "Cookie". The unsigned parameters matter:
// `std::tolower` is undefined for negative values.
bool sameText(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// A text from a server, such as the address of a redirect, fit for a log line: controls and bytes outside ASCII
/// are percent-encoded.
std::string printable(std::string_view text) {
    // The percent sign is encoded too, so that an escape cannot be mistaken for text: a line feed
    // shows as "%0A", the three characters "%0A" as "%250A".
    std::string shown;
    for (const char c : text)
        if (const auto byte = static_cast<unsigned char>(c); byte >= ' ' && byte < 0x7f && byte != '%')
            shown += c;
        else
            shown += fmt::format("%{:02X}", byte);
    return shown;
}

struct Address {
    std::string scheme;
    /// In lower case, since host names ignore it.
    std::string host;
    std::string port;
    /// The port, also where it is the scheme's own and left unsaid.
    std::string portInUse;

    // Compares exact spellings, with the brackets that libcurl keeps around an IPv6 host. Any
    // other 127.x.x.x address counts as remote.
    [[nodiscard]] bool loopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
    [[nodiscard]] bool sameOrigin(const Address& other) const {
        return scheme == other.scheme && host == other.host && portInUse == other.portInUse;
    }
};

// libcurl reads a C string, so without the check for a NUL only the part in front of it would be
// judged. No scheme is guessed: a text without one yields nothing.
std::optional<Address> parse(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    std::string host = partOf(url.get(), CURLUPART_HOST);
    std::ranges::transform(host, host.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return Address{partOf(url.get(), CURLUPART_SCHEME), std::move(host), partOf(url.get(), CURLUPART_PORT),
                   partOf(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
}

/// Why a request may not go to the address.
std::optional<std::string> refusal(const std::optional<Address>& address, bool allowPlainHttp) {
    // The checks below read the address, so the unreadable one has to be ruled out first.
    if (!address)
        return "it cannot be read as an address";
    if (address->scheme != "https" && address->scheme != "http")
        return fmt::format("{} is not fetched", printable(address->scheme));
    if (address->host.empty())
        return "it names no host";
    if (address->port == "0")
        return "port 0 is no port";
    if (address->scheme == "http" && !allowPlainHttp && !address->loopback())
        return "plain http goes only to loopback";
    return std::nullopt;
}

bool allows(const std::optional<Address>& address, bool allowPlainHttp) {
    return !refusal(address, allowPlainHttp);
}

// An unreadable `from` skips only the check for a step down from https. That check holds even
// where plain http is allowed: https to http on localhost passes `refusal` and is still refused
// here.
std::optional<std::string> redirectRefusal(std::string_view from, std::string_view to, bool allowPlainHttp) {
    const auto start = parse(from);
    const auto next = parse(to);
    if (const auto why = refusal(next, allowPlainHttp))
        return fmt::format("the redirect to {} is refused: {}", printable(to), *why);
    if (start && start->scheme == "https" && next->scheme != "https")
        return fmt::format("the redirect to {} is refused: it leads from https to plain http", printable(to));
    return std::nullopt;
}

std::chrono::steady_clock::duration seconds(double count) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(count));
}

} // namespace

// Applies the same rule as the transfers do, so a caller can ask beforehand and get the answer a
// request would meet.
bool mayFetch(std::string_view url, bool allowPlainHttp) {
    return allows(parse(url), allowPlainHttp);
}

bool mayRedirect(std::string_view from, std::string_view to, bool allowPlainHttp) {
    return !redirectRefusal(from, to, allowPlainHttp);
}

std::string describe(const HttpResponse& response) {
    // Indexed by the value of the enum, so the names must keep the order of `HttpError`.
    static constexpr std::string_view kNames[] = {"none", "badAddress", "network", "timeout", "tooLarge", "notStored"};
    if (response.error == HttpError::none)
        return fmt::format("status {}", response.status);
    const std::string_view name = kNames[static_cast<std::size_t>(response.error)];
    return response.why.empty() ? std::string(name) : fmt::format("{}: {}", name, response.why);
}

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request, Http::OnResponse onResponse, Http::OnChunk onChunk)
    : multi_(multi),
      onResponse_(std::move(onResponse)),
      onChunk_(std::move(onChunk)),
      maxBytes_(request.maxBytes),
      bytesAllowed_(request.maxBytes),
      stallTimeout_(request.stallTimeout),
      lowestSpeed_(request.lowestSpeed),
      speedWindow_(request.speedWindow),
      allowPlainHttp_(request.allowPlainHttp),
      followsRedirects_(!request.body),
      redirectsLeft_(kMaxRedirects),
      deadline_(request.timeout > 0 ? std::optional(Ticks::now() + seconds(request.timeout)) : std::nullopt) {
    // The options come before `start`, which hands the handle to the multi handle. No callback
    // runs from here: a refused address is noted as the outcome and is reported by a later
    // `deliver`.
    setOptions(request);
    if (const auto why = refusal(parse(request.url), allowPlainHttp_))
        fail(HttpError::badAddress, *why);
    else if (!setAddress(request.url))
        fail(HttpError::badAddress, "the address cannot be used");
    else
        start();
}

HttpTransfer::~HttpTransfer() {
    // The handle must leave the multi handle before `easy_` is cleaned up, and so `multi_` has to
    // outlive the transfer.
    close();
}

bool HttpTransfer::setAddress(const std::string& url) {
    const auto address = parse(url);
    if (!allows(address, allowPlainHttp_))
        return false;
    // Remembered as the starting point for judging the next redirect.
    url_ = url;
    // Loopback bypasses any proxy; null takes that back when a hop leads elsewhere. The handle is
    // also held to the one scheme that was checked.
    return curl_easy_setopt(easy_.get(), CURLOPT_NOPROXY, address->loopback() ? "*" : nullptr) == CURLE_OK &&
           curl_easy_setopt(easy_.get(), CURLOPT_PROTOCOLS_STR, address->scheme.c_str()) == CURLE_OK &&
           curl_easy_setopt(easy_.get(), CURLOPT_URL, url.c_str()) == CURLE_OK;
}

// `deadline_` is fixed once, so each hop gets only what the earlier ones left over: with 10 s in
// all and 4 s spent, the next may take 6 s. Rounding up matters because libcurl takes 0 as no
// limit: 0.4 ms left becomes 1, not 0.
void HttpTransfer::start() {
    long limit = 0;
    if (deadline_) {
        limit = static_cast<long>(std::chrono::ceil<std::chrono::milliseconds>(*deadline_ - Ticks::now()).count());
        if (limit <= 0)
            return fail(HttpError::timeout, "no answer in the time allowed");
    }
    curl_easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, limit);
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK)
        fail(HttpError::network, "the request cannot be started");
}

// Only takes note; the handle stays where it is until `follow` or `close` removes it.
void HttpTransfer::fail(HttpError error, std::string why) {
    outcome_ = error;
    why_ = std::move(why);
}

void HttpTransfer::setOptions(const HttpRequest& request) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_HEADERFUNCTION, &receiveHeader);
    set(CURLOPT_ERRORBUFFER, curlMessage_.data());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // An abort must not wait for a name lookup.
    // Redirects are followed here, so that a hop is checked before its host is looked up.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));

    // A folder of certificates is read on demand, while parsing the system's whole bundle would cost several frames.
    const char* bundle = std::getenv("SSL_CERT_FILE");
    // A null bundle turns off libcurl's default file, so that only the folder is used. With
    // neither the variable nor a folder, the default must stay in place.
    if (bundle || curl_version_info(CURLVERSION_NOW)->capath)
        set(CURLOPT_CAINFO, bundle);

    // Copied because `follow` may have to build the header list again, long after the request
    // passed to the constructor is gone.
    headerLines_ = request.headers;
    credentials_ = request.credentials;
    credentials_.insert(credentials_.end(), std::begin(kCredentials), std::end(kCredentials));
    useHeaders();
    // The size goes first: libcurl then copies that many bytes, so a body with NUL bytes stays
    // whole.
    if (request.body) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
}

// A line with a carriage return or line feed is left out, since it could add further headers.
// libcurl keeps a pointer to the list instead of a copy, so `headers_` has to own it, and it may
// be rebuilt only while the handle is outside the multi handle.
void HttpTransfer::useHeaders() {
    const auto credential = [this](const std::string& name) {
        return std::ranges::any_of(credentials_, [&](const std::string& each) { return sameText(each, name); });
    };
    headers_.reset();
    for (const auto& [name, value] : headerLines_)
        if (const std::string line = name + ": " + value;
            line.find_first_of("\r\n") == std::string::npos && !(credentialsDropped_ && credential(name)))
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get());
}

// Counted here because libcurl's own size limit believes the announced length.
std::size_t HttpTransfer::receive(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t length = size * count;
    // With 10 bytes allowed, a piece of 6 leaves 4, and a following piece of 5 ends the transfer.
    // Checking first also keeps the unsigned subtraction from wrapping. Chunks already handed over
    // still count, as `deliverChunk` gives nothing back.
    if (length > transfer.bytesAllowed_)
        return CURL_WRITEFUNC_ERROR;
    transfer.bytesAllowed_ -= length;
    transfer.body_.append(bytes, length);
    transfer.heard(length);
    return length;
}

// libcurl hands over whole lines of the header only.
std::size_t HttpTransfer::receiveHeader(char*, std::size_t size, std::size_t count, void* self) {
    // Anything but the full length would make libcurl abort. Header bytes count for silence and
    // speed, not against `maxBytes_`.
    static_cast<HttpTransfer*>(self)->heard(size * count);
    return size * count;
}

// The running total feeds `tooSlow`, the time feeds `stalled`.
void HttpTransfer::heard(std::size_t bytes) {
    bytesHeard_ += bytes;
    lastHeard_ = Ticks::now();
}

void HttpTransfer::collectResults(CURLM* multi) {
    // A redirect puts its handle back, so the queue is read to its end first.
    std::vector<std::pair<HttpTransfer*, CURLcode>> ended;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        HttpTransfer* transfer = nullptr;
        // The pointer was stored by `setOptions`. It does not own the transfer, but no callback
        // runs in this function that could drop one.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            ended.emplace_back(transfer, message->data.result);
    }
    for (const auto& [transfer, code] : ended)
        transfer->ended(code);
}

// Only a cleanly finished redirect with a target is followed. A redirect status without a target
// becomes an ordinary answer. `next` belongs to the handle, and the parameter of `follow` makes
// the copy that outlasts changes to it.
void HttpTransfer::ended(CURLcode code) {
    const char* next = nullptr;
    if (code == CURLE_OK && redirecting() && curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &next) == CURLE_OK &&
        next)
        return follow(next);
    const HttpError error = errorOf(code);
    if (error == HttpError::tooLarge)
        fail(error, fmt::format("longer than {} bytes", maxBytes_));
    else if (error != HttpError::none)
        fail(error, printable(curlMessage_[0] != '\0' ? curlMessage_.data() : curl_easy_strerror(code)));
    else
        outcome_ = error;
}

void HttpTransfer::follow(const std::string& url) {
    // The handle has to come out before it is changed, and `start` could not add it a second time.
    curl_multi_remove_handle(multi_, easy_.get());
    // The counter runs 5, 4, 3, 2, 1 for the hops that are allowed; the sixth finds 0 and fails.
    if (redirectsLeft_-- == 0)
        return fail(HttpError::network, fmt::format("more than {} redirects", kMaxRedirects));
    if (const auto why = redirectRefusal(url_, url, allowPlainHttp_))
        return fail(HttpError::badAddress, *why);
    // Both are read before `setAddress` overwrites `url_`.
    const auto from = parse(url_);
    const auto to = parse(url);
    if (!setAddress(url))
        return fail(HttpError::badAddress, "the address cannot be used");
    // Once dropped, credentials stay dropped, even if a later hop returns to the first host. A
    // default port spelled out is no change of origin, but an address that cannot be read counts
    // as one.
    if (!credentialsDropped_ && !(from && to && from->sameOrigin(*to))) {
        credentialsDropped_ = true;
        useHeaders();
    }
    // The redirect's own body is thrown away and the next answer gets the full allowance. The
    // silence starts afresh, while the deadline and the speed window run on across hops.
    body_.clear();
    bytesAllowed_ = maxBytes_;
    lastHeard_ = Ticks::now();
    start();
}

// Either callback may drop the subscription and so close the transfer, which is why `closed_` is
// asked again at each step. Silence and speed are judged only while there is no outcome, so a
// finished answer cannot turn into a timeout.
void HttpTransfer::deliver() {
    if (!closed_ && onChunk_ && !body_.empty() && !redirecting())
        deliverChunk();
    if (!closed_ && !outcome_ && stalled())
        fail(HttpError::timeout, fmt::format("silent for {} s", stallTimeout_.count()));
    if (!closed_ && !outcome_ && tooSlow())
        fail(HttpError::timeout,
             fmt::format("fewer than {} bytes a second over {} s", lowestSpeed_, speedWindow_.count()));
    if (closed_ || !outcome_)
        return;
    const HttpResponse response = *outcome_ == HttpError::none
                                      ? HttpResponse{.status = status(), .body = std::move(body_)}
                                      : HttpResponse{.error = *outcome_, .why = std::move(why_)};
    // Closing comes after the status is read and before the callback, which thus finds this
    // request no longer pending.
    close();
    if (onResponse_)
        onResponse_(response);
}

void HttpTransfer::deliverChunk() {
    // The local string owns the bytes that the chunk only views, so they are valid just for the
    // duration of the callback.
    const std::string bytes = std::exchange(body_, {});
    HttpChunk chunk{.status = status(), .bytes = bytes};
    // libcurl reports -1 for an unknown length, and the chunk then carries none.
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        chunk.length = length;
    if (!onChunk_(chunk))
        outcome_ = HttpError::notStored;
}

void HttpTransfer::close() {
    // The subscription, `deliver` and the destructor may all get here; only the first call removes
    // the handle.
    if (!std::exchange(closed_, true))
        curl_multi_remove_handle(multi_, easy_.get());
}

int HttpTransfer::status() const {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

// Once the outcome is set this is false, which releases the body of a redirect that had no target.
// It is false throughout for a POST, whose redirect is itself the answer.
bool HttpTransfer::redirecting() const {
    return followsRedirects_ && !outcome_ && std::ranges::find(kRedirects, status()) != std::end(kRedirects);
}

bool HttpTransfer::stalled() const {
    return stallTimeout_.count() > 0 && Ticks::now() - lastHeard_ > stallTimeout_;
}

// Meant to be called every frame, since it also takes the samples. With a window of 10 s and 100
// bytes a second, a sample is taken once the last is 1 s old, and the request is too slow when
// under 1000 bytes came in since the oldest one kept.
bool HttpTransfer::tooSlow() {
    if (lowestSpeed_ <= 0 || speedWindow_.count() <= 0)
        return false;
    const auto now = Ticks::now();
    if (now - heardBy_.back().first >= speedWindow_ / kSamplesPerWindow)
        heardBy_.emplace_back(now, bytesHeard_);
    const auto windowStart = now - std::chrono::duration_cast<Ticks::duration>(speedWindow_);
    // Leaves the newest sample at or before the window's start in front. The last one is never
    // removed, so `front` and `back` stay valid.
    while (heardBy_.size() > 1 && heardBy_[1].first <= windowStart)
        heardBy_.pop_front();
    const auto [since, heardThen] = heardBy_.front();
    // Until a whole window has passed since the transfer was made, the first sample lies inside it
    // and nothing is judged.
    return since <= windowStart && static_cast<double>(bytesHeard_ - heardThen) < lowestSpeed_ * speedWindow_.count();
}

} // namespace zq
