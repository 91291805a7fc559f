#pragma once

#include "app/update/MD5Update.h"
#include "app/update/UpdateQuickCheckTool.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Label.h"
#include "packages/mvc/ViewBase.h"

namespace zq {

/// Brings the client up to date when updates are switched on, preloads, and hands over to the login scene.
class UpdateScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/UpdateScene.csb";

    UpdateScene() : ViewBase(RESOURCE_FILENAME) {}

    /// Shows how far the hot update has come, and restarts the app when it is through.
    void onUpdateEvent(const UpdateEvent& event);

    /// The remote folder of a version, such as "assets_v_1_59/".
    [[nodiscard]] static std::string getDownloadVer(const VersionEntry& entry);
    /// Opens the server link. The start does not take this step: the client plays without a server.
    static void connect();

private:
    void onCreate() override;
    void setPercent(int percent);
    void afterIPValid();
    void checkVersion();
    void checkVersionCallBack(UpdateQuickCheckTool::Verdict verdict, const std::optional<VersionEntry>& entry);
    void retryCheck();
    void doUpdate(const VersionEntry& entry);
    void showProgress(std::int64_t downloaded, std::int64_t total);
    void restartUpdated() const;
    void reloadFiles();
    void preLoading();
    void preloadImage(std::string_view entry);
    void countPreloaded();
    void finished();
    [[nodiscard]] AppBase& app() const;

    Label& updateLabel_ = get<Label>("updateLabel");
    Label& progressLabel_ = get<Label>("progressLabel");
    ProgressBar& loadingBar_ = get<ProgressBar>("LoadingBar");
    Node& marker_ = get("LoadingBar/marker");
    /// Where the marker stands on an empty bar.
    const float markerStart_ = marker_.position().x;

    int retryTimes_ = 0;
    int targetVersion_ = 0;
    int preloaded_ = 0;
    /// Relative to the download folder.
    std::vector<std::string> updatedFiles_;
    UpdateQuickCheckTool checkTool_;
    std::optional<MD5Update> update_;
};

} // namespace zq
