#include "app/update/MD5Update.h"

#include "app/global/Screens.h"
#include "app/global/format/Strings.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "app/update/Installer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Download.h"
#include "engine/io/Files.h"
#include "host/DownloadDir.h"
#include "packages/mvc/AppBase.h"

#include <algorithm>

namespace zq {
namespace {

/// Both are read into memory whole.
constexpr std::int64_t kMaxListSize = 8 << 20;
constexpr std::int64_t kMaxFileSize = 1 << 30;

constexpr std::string_view kLoginPictures[] = {"/res/kw_login/res/login_bg.png", "/res/kw_login/res/login_hero.png"};

constinit Service<std::string> localListDigest;

/// The digest is that of the local list when this run first tried to update.
std::string refreshSeed(const std::string& localList, int cdnVersion) {
    const std::string& digest = services().require(localListDigest, getMD5(files().read(localList).value_or("")));
    return fmt::format("?seed={}&resVersion={}", digest, cdnVersion);
}

std::string remotePathOf(std::string_view relativePath) {
    std::string path(kDownloadFolder);
    for (const std::string& step : split(relativePath.substr(1), '/'))
        path += '/' + urlEncode(step);
    return path;
}

bool holds(const std::string& path, const ListedFile& listed) {
    const auto content = files().read(path);
    return content && std::ssize(*content) == listed.size && md5Hex(*content) == listed.md5;
}

} // namespace

MD5Update::MD5Update(Options options) : options_(std::move(options)) {
    if (options_.baseUrl.empty() || options_.md5FileURL.empty() || options_.md5FileName.empty())
        return;
    downloadFolder_ = createDownloadDir();
    tmpFolder_ = downloadFolder_ + "/tmp";
    resumeFolder_ = downloadFolder_ + "/resume";
    check();
}

void MD5Update::check() {
    if (!undoUnfinishedInstall() || !deleteDownloadDir(tmpFolder_) || !files().isDirectory(createDownloadDir("/tmp")))
        return downloadError("the download folder cannot be prepared");
    seed_ = refreshSeed(downloadFolder_ + '/' + options_.md5FileName, options_.cdnVersion);
    start(managers_.front());
}

/// Gives each idle downloader a waiting file, and finishes when nothing is left to do.
void MD5Update::download() {
    heldBack_.reset();
    for (Manager& manager : managers_) {
        const auto file = std::ranges::find(toDownloadFile_, WAIT_DOWNLOAD, &QueuedFile::state);
        if (manager.state == IDLE && file != toDownloadFile_.end()) {
            file->state = DOWNING;
            manager.file = *file;
            start(manager);
        }
    }
    if (!working())
        downloadSuccessALL();
}

void MD5Update::start(Manager& manager) {
    Download job{.connectTimeout = MAX_TIME_OUT,
                 .stallTimeout = options_.stallTimeout,
                 .lowestSpeed = options_.lowestSpeed,
                 .speedWindow = options_.speedWindow,
                 .allowPlainHttp = options_.allowPlainHttp,
                 .onDone = [this, &manager](const HttpResponse& response) { onDone(manager, response); }};
    if (const auto& file = manager.file) {
        job.url = options_.baseUrl + remotePathOf(file->relativePath) + seed_;
        job.path = tmpFolder_ + file->relativePath;
        job.maxBytes = file->size;
        job.resume = options_.isSupportResume;
        job.onProgress = [this, &manager](std::uint64_t received, auto) {
            onProgress(manager, static_cast<std::int64_t>(received));
        };
    } else {
        job.url = fmt::format("{}{}&time={}", options_.md5FileURL, seed_, wallClock().seconds());
        job.path = tmpFolder_ + '/' + options_.md5FileName;
        job.maxBytes = kMaxListSize;
    }
    manager.state = WORK;
    manager.downloader = startDownload(http(), files(), std::move(job));
}

void MD5Update::onDone(Manager& manager, const HttpResponse& response) {
    // A file that is too long will be so again.
    const bool worthRetrying = !response.ok() && response.error != HttpError::tooLarge;
    if (!errorOut_ && worthRetrying && manager.retryTime++ < MAX_ERROR_TIMES)
        return start(manager);

    const auto file = std::exchange(manager, {}).file;
    if (errorOut_)
        cleanToDownloadFile();
    else if (!response.ok())
        downloadError(fmt::format("{} cannot be fetched ({})", file ? file->relativePath : options_.md5FileName,
                                  describe(response)));
    else if (file)
        onFile(*file);
    else
        onList();
}

void MD5Update::onProgress(Manager& manager, std::int64_t received) {
    manager.downloadingSize = received;
    std::int64_t total = downedSize_;
    for (const Manager& each : managers_)
        total += each.downloadingSize;
    const auto size = static_cast<double>(manager.file->size);
    report({.name = UpdateEvent::Progress,
            .value = size > 0 ? 100 * static_cast<double>(received) / size : 100,
            .downningSize = total,
            .allSize = toDownloadFile_downSize_});
}

void MD5Update::onList() {
    const FileList remote = parseMD5List(files().read(tmpFolder_ + '/' + options_.md5FileName).value_or(""));
    if (remote.empty())
        return downloadError("the file list names no file");
    if (!compareMd5List(remote))
        return downloadError("the file list names a file that must not be installed");
    if (options_.isSupportResume)
        checkDlFilesIsDownload();

    heldBack_ = std::make_shared<MD5Update*>(this);
    const auto goOn = [waiting = std::weak_ptr(heldBack_)] {
        if (const auto self = waiting.lock())
            (*self)->download();
    };
    if (report({.name = UpdateEvent::SuccessMD5, .allSize = toDownloadFile_downSize_, .sureDownCallBack = goOn}))
        goOn();
}

bool MD5Update::compareMd5List(const FileList& remote) {
    const FileList local = parseMD5List(files().read(downloadFolder_ + '/' + options_.md5FileName).value_or(""));
    for (const auto& [path, file] : remote) {
        const auto relativePath = relativePathOf(path);
        if (!relativePath || file.size > kMaxFileSize)
            return false;
        if (const auto known = local.find(path); known == local.end() || known->second.md5 != file.md5) {
            toDownloadFile_.push_back({file, *relativePath});
            toDownloadFile_downSize_ += file.size;
        }
    }
    listChanged_ = !toDownloadFile_.empty();
    return true;
}

void MD5Update::onFile(const QueuedFile& file) {
    if (!holds(tmpFolder_ + file.relativePath, file))
        return downloadError(file.relativePath + " is not the listed file");
    arrived_.push_back(file.relativePath);
    downedSize_ += file.size;
    if (options_.isSupportResume)
        copySucFile(file.relativePath);
    report({.name = UpdateEvent::SuccessFILE, .filename = file.relativePath});
    download();
}

void MD5Update::downloadSuccessALL() {
    arrived_.push_back('/' + options_.md5FileName);
    if (listChanged_ && !installFiles(tmpFolder_, arrived_))
        return downloadError("the files cannot be installed");
    deleteDownloadDir(tmpFolder_);
    deleteDownloadDir(resumeFolder_);
    report({.name = UpdateEvent::SuccessALL});
}

void MD5Update::downloadError(std::string_view reason) {
    logError("hot update: {}", reason);
    errorOut_ = true;
    ShowConfirmBox(Language::TIPS_UPDATE_FAILED,
                   {.confirmFunc = [] { g_screens->createApp().enterScene(Screens::kUpdateScene); }});
    cleanToDownloadFile();
}

void MD5Update::cleanToDownloadFile() {
    if (working())
        return;
    deleteDownloadDir(tmpFolder_);
    report({.name = UpdateEvent::Error});
}

bool MD5Update::report(const UpdateEvent& event) const {
    return !options_.handlerFunc || options_.handlerFunc(event);
}

bool MD5Update::working() const {
    return std::ranges::count(managers_, WORK, &Manager::state) > 0;
}

/// Takes the files out of the queue that are installed already, or that an earlier attempt has kept.
void MD5Update::checkDlFilesIsDownload() {
    std::erase_if(toDownloadFile_, [this](const QueuedFile& file) {
        const std::string& path = file.relativePath;
        if (!holds(downloadFolder_ + path, file)) {
            if (!holds(resumeFolder_ + path, file) || !copyFile(resumeFolder_ + path, tmpFolder_ + path))
                return false;
            arrived_.push_back(path);
        }
        downedSize_ += file.size;
        return true;
    });
}

/// Keeps a file beyond a failure, but off the search paths, where it would mix two versions.
bool MD5Update::copySucFile(const std::string& relativePath) const {
    return copyFile(tmpFolder_ + relativePath, resumeFolder_ + relativePath);
}

void MD5Update::reSortDlFiles() {
    std::ranges::stable_sort(toDownloadFile_, {}, [](const QueuedFile& file) {
        return std::ranges::find(kLoginPictures, file.relativePath);
    });
}

} // namespace zq
