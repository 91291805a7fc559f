#pragma once

#include "app/update/FileList.h"
#include "engine/core/Subscription.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zq {

struct HttpResponse;

struct UpdateEvent {
    enum Name {
        /// The remote list has been compared: `allSize`, `sureDownCallBack`.
        SuccessMD5,
        /// A file has arrived and passed its checks: `filename`.
        SuccessFILE,
        /// `value`, `downningSize`, `allSize`.
        Progress,
        /// Everything is installed.
        SuccessALL,
        /// The update has failed, and its last download has ended.
        Error,
    };

    Name name;
    std::string filename;
    /// The percentage of the one file that is reported on.
    double value = 0;
    /// In bytes.
    std::int64_t downningSize = 0;
    std::int64_t allSize = 0;
    /// Starts the downloads, for a handler that has held them back.
    std::function<void()> sureDownCallBack;
};

/// One attempt to bring the download folder up to a resource version (docs/hot-update.md). It starts when it is built
/// and stops when it is destroyed, which its handler must not do. It shows its own failure box.
class MD5Update {
public:
    static constexpr int MultithreadingNum = 5;
    /// Retries of one download in a row.
    static constexpr int MAX_ERROR_TIMES = 5;
    /// Seconds for a connection.
    static constexpr double MAX_TIME_OUT = 3;

    struct Options {
        /// The remote folder; it ends in "/".
        std::string baseUrl;
        std::string md5FileURL;
        std::string md5FileName;
        /// Answering false to `SuccessMD5` holds the downloads back; other answers are ignored.
        std::function<bool(const UpdateEvent&)> handlerFunc;
        int cdnVersion = 0;
        bool allowPlainHttp = false;
        /// Seconds of silence after which a download counts as broken.
        double stallTimeout = 15;
        /// Bytes a second over a window of seconds below which a download counts as stalled too.
        double lowestSpeed = 512;
        double speedWindow = 30;
        /// Keeps what a failed attempt has fetched for the next one.
        bool isSupportResume = false;
    };

    explicit MD5Update(Options options);
    MD5Update(const MD5Update&) = delete;

    /// Lets the login scene's pictures come first.
    void reSortDlFiles();

private:
    enum FileState { WAIT_DOWNLOAD = 1, DOWNING };
    enum ManagerState { IDLE = 1, WORK };

    struct QueuedFile : ListedFile {
        std::string relativePath;
        FileState state = WAIT_DOWNLOAD;
    };

    /// One of the downloaders.
    struct Manager {
        ManagerState state = IDLE;
        int retryTime = 0;
        /// Nothing while it fetches the list.
        std::optional<QueuedFile> file;
        std::int64_t downloadingSize = 0;
        Subscription downloader;
    };

    void check();
    void download();
    void start(Manager& manager);
    void onDone(Manager& manager, const HttpResponse& response);
    void onProgress(Manager& manager, std::int64_t received);
    void onList();
    void onFile(const QueuedFile& file);
    [[nodiscard]] bool compareMd5List(const FileList& remote);
    void downloadSuccessALL();
    void downloadError(std::string_view reason);
    void cleanToDownloadFile();
    bool report(const UpdateEvent& event) const;
    [[nodiscard]] bool working() const;

    void checkDlFilesIsDownload();
    bool copySucFile(const std::string& relativePath) const;

    Options options_;
    /// The query of every request.
    std::string seed_;
    std::string downloadFolder_;
    std::string tmpFolder_;
    std::string resumeFolder_;
    std::vector<QueuedFile> toDownloadFile_;
    /// Relative paths of the checked files in the temporary folder.
    std::vector<std::string> arrived_;
    bool listChanged_ = false;
    std::int64_t toDownloadFile_downSize_ = 0;
    std::int64_t downedSize_ = 0;
    bool errorOut_ = false;
    /// Lives only while the downloads wait to be started.
    std::shared_ptr<MD5Update*> heldBack_;
    std::array<Manager, MultithreadingNum> managers_;
};

} // namespace zq
