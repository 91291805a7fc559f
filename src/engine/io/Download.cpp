/*
 * Streams a response into a ".part" file and renames it to its final path once the response has
 * succeeded. The request is built first and asks for the rest of a kept part, if there is one;
 * then `take` appends each chunk, and `finish` settles what becomes of the part before it reports.
 * `offset_` counts the bytes kept from before and `received_` those of this response, and their
 * sum is held against the size limit.
 */
#include "engine/io/Download.h"

#include "engine/io/Files.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kPartialContent = 206;
/// A server's error page may be longer than the file, and must not be taken for an oversized file.
constexpr std::uint64_t kErrorPageBytes = 64 << 10;

/// The growing ".part" file of one download.
class PartFile {
public:
    PartFile(Files& files, Download download)
        : files_(files), download_(std::move(download)), path_(files.absolute(download_.path) + ".part") {
        const std::uint64_t kept = download_.resume ? files.size(path_).value_or(0) : 0;
        // A part that has already reached the limit is not continued: the offset stays 0, and
        // `begin` removes the old bytes.
        offset_ = kept < download_.maxBytes ? kept : 0;
    }

    [[nodiscard]] HttpRequest request() const {
        HttpRequest request{.url = download_.url,
                            .timeout = 0,
                            .connectTimeout = download_.connectTimeout,
                            .stallTimeout = download_.stallTimeout,
                            .lowestSpeed = download_.lowestSpeed,
                            .speedWindow = download_.speedWindow,
                            .maxBytes = std::max(download_.maxBytes, kErrorPageBytes),
                            .allowPlainHttp = download_.allowPlainHttp};
        if (offset_ > 0)
            request.headers = {{"Range", fmt::format("bytes={}-", offset_)}};
        return request;
    }

    // Chunks of an error page are accepted but not stored, so they neither touch a kept part nor
    // count towards its size.
    bool take(const HttpChunk& chunk) {
        if (chunk.status / 100 != 2)
            return true;
        // Must come before the count grows, because `begin` knows the first chunk by `received_`
        // being 0.
        if (!begin(chunk.status))
            return false;
        received_ += chunk.bytes.size();
        if (oversized() || !files_.append(path_, chunk.bytes))
            return false;
        // The chunk's length covers only this response: with 600 bytes kept and 400 to come, the
        // total is 1000.
        if (download_.onProgress)
            download_.onProgress(offset_ + received_,
                                 chunk.length ? std::optional(offset_ + *chunk.length) : std::nullopt);
        return true;
    }

    // The size is tested first, so that an oversized file is reported as such whatever error the
    // response carries. The part is kept only for a resumable download cut off by the network or a
    // timeout; after another failure the next attempt starts afresh.
    void finish(HttpResponse response) {
        if (oversized())
            response = {.error = HttpError::tooLarge};
        // An empty file has had no chunk yet.
        if (response.ok() &&
            !(begin(response.status) && files_.append(path_, "") && files_.rename(path_, download_.path)))
            response = {.error = HttpError::notStored};
        const bool interrupted = response.error == HttpError::network || response.error == HttpError::timeout;
        if (!response.ok() && !(download_.resume && interrupted))
            discard();
        if (download_.onDone)
            download_.onDone(response);
    }

private:
    /// A server that ignores the range sends the file from its start.
    bool begin(int status) {
        // With 600 bytes kept, a 206 goes on after them; a 200 brings the whole file, so the old
        // bytes must go or the new ones would be appended to them.
        if (received_ > 0 || (offset_ > 0 && status == kPartialContent))
            return true;
        offset_ = 0;
        return discard();
    }

    bool discard() { return !files_.exists(path_) || files_.remove(path_); }
    [[nodiscard]] bool oversized() const { return offset_ + received_ > download_.maxBytes; }

    // Declared in this order because the constructor builds `path_` from the two members above it.
    Files& files_;
    Download download_;
    std::string path_;
    std::uint64_t offset_ = 0;
    std::uint64_t received_ = 0;
};

} // namespace

Subscription startDownload(Http& http, Files& files, Download download) {
    // Shared by both callbacks, so it lives as long as either is held. It refers to `files`, which
    // must outlive them.
    const auto part = std::make_shared<PartFile>(files, std::move(download));
    return http.send(
        part->request(), [part](const HttpResponse& response) { part->finish(response); },
        [part](const HttpChunk& chunk) { return part->take(chunk); });
}

} // namespace zq
