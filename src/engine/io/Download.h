#pragma once

#include "engine/io/Http.h"

namespace zq {

class Files;

struct Download {
    std::string url;
    /// Where the file goes. It appears only when it is whole; until then it is this path with ".part" added.
    std::string path;
    double connectTimeout = 3;
    double stallTimeout = 15;
    /// Below this many bytes a second over `speedWindow` seconds, a download counts as stalled, however it trickles.
    double lowestSpeed = 512;
    double speedWindow = 30;
    /// A longer file fails.
    std::uint64_t maxBytes = 256 << 20;
    /// Keeps the part that a broken attempt has fetched, and continues from it.
    bool resume = false;
    bool allowPlainHttp = false;
    /// Bytes so far, and in all when the server has said so.
    std::function<void(std::uint64_t received, std::optional<std::uint64_t> total)> onProgress;
    /// `ok()` says that the file is in place. The response has no body.
    Http::OnResponse onDone;
};

/// Fetches one file. Dropping the subscription aborts it, and nothing is written after that.
Subscription startDownload(Http& http, Files& files, Download download);

} // namespace zq
