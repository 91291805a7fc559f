#include "app/global/Errands.h"

#include "engine/core/Service.h"
#include "engine/scene/Scheduler.h"

#include <fmt/core.h>
#include <list>

namespace zq {
namespace {

using Errands = std::list<Subscription>;
constinit Service<Errands> g_errands;

/// Keeps what `start` returns until the callback that it was handed has been called.
template <class Callback, class Start>
void keep(Callback callback, Start start) {
    auto& errands = services().require(g_errands);
    const auto errand = errands.emplace(errands.end());
    *errand = start([&errands, errand, callback](const auto&... result) {
        const Subscription finished = std::move(*errand);
        errands.erase(errand);
        callback(result...);
    });
}

} // namespace

void runLater(double seconds, std::function<void()> step) {
    keep(std::move(step), [&](auto done) { return scheduler().after(seconds, done); });
}

void fetch(const HttpRequest& request, Http::OnResponse onResponse) {
    keep(std::move(onResponse), [&](auto done) { return http().send(request, done); });
}

void fetchWithin(double seconds, HttpRequest request, Http::OnResponse onResponse) {
    request.timeout = seconds;
    keep(std::move(onResponse), [&](auto done) {
        auto transfer = std::make_shared<Subscription>(http().send(request, done));
        auto deadline = std::make_shared<Subscription>(scheduler().after(seconds, [done, seconds] {
            done(HttpResponse{.error = HttpError::timeout, .why = fmt::format("no answer within {} s", seconds)});
        }));
        return Subscription([transfer, deadline] {
            transfer->cancel();
            deadline->cancel();
        });
    });
}

} // namespace zq
