#pragma once

#include "engine/io/Http.h"

// Work that belongs to no screen. It outlives the session object and ends with the services, at a restart.
namespace zq {

/// With 0 seconds, on the next frame.
void runLater(double seconds, std::function<void()> step);

void fetch(const HttpRequest& request, Http::OnResponse onResponse);
/// Ends the request as a timeout after `seconds` in all, however it trickles: on libcurl's clock and on the engine's,
/// which tests move.
void fetchWithin(double seconds, HttpRequest request, Http::OnResponse onResponse);

/// The statuses that count as an answer: 200 to 206.
[[nodiscard]] inline bool succeeded(const HttpResponse& response) {
    return response.status >= 200 && response.status <= 206;
}

} // namespace zq
