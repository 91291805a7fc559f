#include "app/global/images/ImageDownloader.h"

#include "app/global/Errands.h"
#include "app/global/format/Strings.h"
#include "engine/core/Service.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scheduler.h"

#include <deque>
#include <fmt/core.h>
#include <map>

namespace zq {
namespace {

constexpr std::size_t kDownloadLimit = 1;
constexpr double kStaleSeconds = 20;

/// Earlier releases cached a damaged picture under this name.
constexpr std::string_view kDamagedAvatar = "d_head_0bbb6775f7393575a29cf5644da08013.png";

std::string inFolder(std::string_view folder, std::string_view name) {
    return files().absolute(fmt::format("{}/{}", folder, name));
}

void dropDamagedAvatarOnce() {
    const auto key = fmt::format("{}_deleted", kDamagedAvatar);
    if (store().getBool(key))
        return;
    store().setBool(key, true);
    for (const auto folder : {kKeptImageFolder, kInterimImageFolder})
        files().remove(inFolder(folder, kDamagedAvatar));
}

/// The requests since the cache was last cleared. Replacing it aborts them.
class Downloader {
public:
    void add(const std::string& url, const std::string& path, ImageRequest request) {
        const bool prior = request.prior;
        const auto [job, isNew] = jobs_.try_emplace(url, Job{path});
        job->second.requests.push_back(std::move(request));
        if (!isNew)
            return;
        waiting_.insert(prior ? waiting_.begin() : waiting_.end(), url);
        startNext();
    }

private:
    struct Job {
        std::string path;
        std::vector<ImageRequest> requests;
        Subscription transfer, deadline;
    };

    void startNext() {
        if (waiting_.empty() || jobs_.size() - waiting_.size() >= kDownloadLimit)
            return;
        const std::string url = std::move(waiting_.front());
        waiting_.pop_front();
        Job& job = jobs_.at(url);
        job.transfer = http().send({.url = std::string(trim(url)), .timeout = 0},
                                   [this, url](const HttpResponse& response) { finish(url, response); });
        job.deadline = scheduler().after(kStaleSeconds, [this, url] { finish(url, {}); });
    }

    // The callbacks come last: one of them may clear the cache, and so end this object.
    void finish(const std::string& url, const HttpResponse& response) {
        const Job job = std::move(jobs_.extract(url).mapped());
        const bool saved = succeeded(response) && files().write(job.path, response.body);
        if (saved)
            textures().remove(job.path);
        startNext();
        for (const auto& request : job.requests) {
            if (saved && request.onSuccess)
                request.onSuccess(job.path);
            if (!saved && request.onFailure)
                request.onFailure();
        }
    }

    std::map<std::string, Job> jobs_;
    std::deque<std::string> waiting_;
};

constinit Service<Downloader> g_downloader;

} // namespace

void downloadRemoteImage(const std::string& url, ImageRequest request) {
    const std::string& name = request.saveName;
    if (url.empty() || name.empty())
        return;
    if (name == kDamagedAvatar)
        dropDamagedAvatarOnce();

    const auto folder = request.isInterim ? kInterimImageFolder : kKeptImageFolder;
    const std::string path = name.starts_with('/') ? name : inFolder(folder, name);
    if (!files().exists(path))
        services().require(g_downloader).add(url, path, std::move(request));
    else if (request.onSuccess)
        request.onSuccess(path);
}

void clearRemoteImageCache() {
    services().remove(g_downloader);
    files().remove(kInterimImageFolder);
    files().createDirectory(kInterimImageFolder);
    files().createDirectory(kKeptImageFolder);
}

} // namespace zq
