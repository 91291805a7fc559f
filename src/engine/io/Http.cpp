#include "engine/io/Http.h"

#include "engine/io/HttpTransfer.h"

namespace zq {
namespace {

/// Each round may take a request one step further, so that it does not spend a frame on every step.
constexpr int kRoundsPerPoll = 8;

} // namespace

struct Http::Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
};

Http::Http() = default;

Http::~Http() {
    if (!pool_)
        return;
    // Callbacks may own subscriptions, which must find their transfers closed.
    for (const auto& transfer : pool_->transfers)
        transfer->close();
}

Subscription Http::send(const HttpRequest& request, OnResponse onResponse, OnChunk onChunk) {
    // Most runs make no request, and so never pay for setting up TLS.
    if (!pool_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        pool_ = std::make_unique<Pool>();
    }
    const std::weak_ptr started = pool_->transfers.emplace_back(
        std::make_shared<HttpTransfer>(pool_->multi.get(), request, std::move(onResponse), std::move(onChunk)));
    return Subscription([started] {
        if (const auto transfer = started.lock())
            transfer->close();
    });
}

void Http::poll() {
    if (!pool_ || pool_->transfers.empty())
        return;
    CURLM* multi = pool_->multi.get();
    for (int round = 0, running = 0, ready = 1; round < kRoundsPerPoll && ready > 0; ++round) {
        curl_multi_perform(multi, &running);
        curl_multi_wait(multi, nullptr, 0, 0, &ready);
    }
    HttpTransfer::collectResults(multi);

    // Callbacks start and abort requests.
    const auto transfers = pool_->transfers;
    for (const auto& transfer : transfers)
        transfer->deliver();
    std::erase_if(pool_->transfers, [](const auto& transfer) { return transfer->closed(); });
}

std::size_t Http::pendingCount() const {
    std::size_t count = 0;
    if (pool_)
        for (const auto& transfer : pool_->transfers)
            count += !transfer->closed();
    return count;
}

std::string urlEncode(std::string_view text) {
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, std::string(text).c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

} // namespace zq
