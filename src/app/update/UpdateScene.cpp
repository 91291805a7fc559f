#include "app/update/UpdateScene.h"

#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/GameGlobal.h"
#include "app/global/GameInit.h"
#include "app/global/Screens.h"
#include "app/language/Language.h"
#include "app/login/LoginScene.h"
#include "app/network/NetworkDispatch.h"
#include "app/popMsg/PopMsg.h"
#include "app/update/preLoadingCfg.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/UrlOpener.h"
#include "engine/layout/Layout.h"
#include "host/DownloadDir.h"
#include "host/Restart.h"
#include "packages/mvc/AppBase.h"

#include <algorithm>

namespace zq {
namespace {

constexpr double kCheckDelay = 0.1;
constexpr int kMaxRetries = 5;
constexpr std::string_view kStoreSchemes[] = {"https://", "market://", "itms-apps://"};

std::string convertBytesShow(std::int64_t bytes) {
    return bytes < 1024 ? fmt::format("{}Byte", bytes) : fmt::format("{}K", bytes / 1024);
}

void leaveForStore(const std::string& address) {
    if (std::ranges::any_of(kStoreSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); }))
        urlOpener().open(address);
    else
        logError("the store address is neither https nor a store's");
    GameGlobal::exitGame();
}

} // namespace

void UpdateScene::onCreate() {
    updateLabel_.setText(Language::WAIT_CHECKRES);
    progressLabel_.setText("");
    get<Label>("versionValue").setText(g_config->versionLabel());
    setPercent(0);
    afterIPValid();
}

void UpdateScene::setPercent(int percent) {
    loadingBar_.setVisible(true);
    loadingBar_.setPercent(static_cast<float>(percent));
    marker_.setX(markerStart_ + loadingBar_.size().width * loadingBar_.percent() / 100);
}

void UpdateScene::afterIPValid() {
    if (g_config->G_IS_OPEN_UPDATE)
        run({act::delay(kCheckDelay), act::call([this] { checkVersion(); })});
    else
        preLoading();
}

void UpdateScene::checkVersion() {
    checkTool_.checkNeedUpdate(guard(std::bind_front(&UpdateScene::checkVersionCallBack, this)));
}

void UpdateScene::checkVersionCallBack(UpdateQuickCheckTool::Verdict verdict,
                                       const std::optional<VersionEntry>& entry) {
    using enum UpdateQuickCheckTool::Verdict;
    switch (verdict) {
    case ERROR_OVER_TIME: ShowToastMsg(Language::TIPS_CHECKTIMEOUT); [[fallthrough]];
    case ERROR_CHECK_FALSE: return retryCheck();
    case ERROR_VERSION_INFO_PARSE:
    case LASTED_VERSION: return preLoading();
    case NEED_HOT_UPDATE: return doUpdate(*entry);
    case NEED_RE_DOWNLOAD:
        ShowConfirmBox(entry->appDesc.empty() ? std::string_view(Language::TIPS_NEWVERSIONSDOWNLOAD) : entry->appDesc,
                       {.confirmFunc = std::bind_front(leaveForStore, entry->appUrl), .closeBtnVisible = true});
    }
}

void UpdateScene::retryCheck() {
    if (retryTimes_++ < kMaxRetries)
        return checkVersion();
    ShowConfirmBox(Language::TIPS_CONNETSERVERFAILD,
                   {.confirmFunc = guard([this] { app().enterScene(Screens::kUpdateScene); })});
}

std::string UpdateScene::getDownloadVer(const VersionEntry& entry) {
    return fmt::format("assets_v_{}_{}/", g_config->G_APP_VERSION, entry.resVersion);
}

void UpdateScene::doUpdate(const VersionEntry& entry) {
    GameGlobal::prepareHotUpdateURL();
    targetVersion_ = entry.resVersion;
    const std::string folder = g_config->G_HOT_UPDATE_URL + getDownloadVer(entry);
    const auto handler = [this](const UpdateEvent& event) {
        onUpdateEvent(event);
        return true;
    };
    update_.emplace(MD5Update::Options{.baseUrl = folder,
                                       .md5FileURL = fmt::format("{}{}/{}", folder, kDownloadFolder, kFileListName),
                                       .md5FileName = std::string(kFileListName),
                                       .handlerFunc = handler,
                                       .cdnVersion = entry.resVersion,
                                       .allowPlainHttp = hotUpdateAllowsPlainHttp()});
}

void UpdateScene::onUpdateEvent(const UpdateEvent& event) {
    switch (event.name) {
    case UpdateEvent::SuccessMD5: return updateLabel_.setText(Language::WAIT_UPDATEING);
    case UpdateEvent::SuccessFILE: return updatedFiles_.push_back(event.filename);
    case UpdateEvent::SuccessALL: return restartUpdated();
    case UpdateEvent::Error: return;
    case UpdateEvent::Progress:
        if (event.value <= 100)
            showProgress(event.downningSize, event.allSize);
    }
}

void UpdateScene::showProgress(std::int64_t downloaded, std::int64_t total) {
    const auto percent = static_cast<int>(total > 0 ? downloaded * 100 / total : 100);
    setPercent(percent);
    progressLabel_.setText(fmt::format("{}%({}/{})", percent, convertBytesShow(downloaded), convertBytesShow(total)));
}

void UpdateScene::restartUpdated() const {
    g_config->G_RES_VERSION = targetVersion_;
    store().setString(kResVersionKey, std::to_string(targetVersion_));
    store().setString(kIsRestartKey, "true");
    files().purgeCachedEntries();
    textures().clear();
    AppDelegateReStartGame();
}

/// Program code is compiled in, so all that can be loaded afresh are the resources.
void UpdateScene::reloadFiles() {
    files().purgeCachedEntries();
    if (!updatedFiles_.empty())
        textures().clear();
}

void UpdateScene::preLoading() {
    reloadFiles();
    // The login scene comes next: its pictures decode while this one shows the progress.
    Layout::prefetch(LoginScene::RESOURCE_FILENAME);
    GameInit();
    after(0, [this] {
        countPreloaded();
        for (const std::string_view entry : preLoadingCfg::images)
            preloadImage(entry);
    });
}

void UpdateScene::preloadImage(std::string_view entry) {
    const bool isSheet = entry.starts_with('#');
    const std::string name(entry.substr(isSheet ? 1 : 0));
    hold(textures().loadAsync(isSheet ? name + ".png" : name, [=, this](const Frame& picture) {
        if (!picture)
            logError("cannot preload {}", isSheet ? name + ".plist" : name);
        else if (isSheet)
            textures().addSheet(name + ".plist");
        countPreloaded();
    }));
}

void UpdateScene::countPreloaded() {
    constexpr int total = std::ssize(preLoadingCfg::images) + 1;
    const int percent = ++preloaded_ * 100 / total;
    progressLabel_.setText(fmt::format("{}%", percent));
    updateLabel_.setText(Language::WAIT_LOADRES);
    setPercent(percent);
    if (preloaded_ == total)
        finished();
}

void UpdateScene::finished() {
    g_AudioMgrInst->playBGM("sound/lobby_bg.mp3");
    AppBase& owner = app();
    g_gameGlobal->setMyAppInstance(&owner);
    owner.enterScene(Screens::kLoginScene);
}

AppBase& UpdateScene::app() const {
    return getApp() ? *getApp() : g_screens->createApp();
}

void UpdateScene::connect() {
    connectToServer();
}

} // namespace zq
