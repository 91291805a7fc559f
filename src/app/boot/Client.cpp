#include "app/boot/Client.h"

#include "app/boot/MyApp.h"
#include "app/boot/ScreenList.h"
#include "app/global/Config.h"
#include "app/global/FrameServices.h"
#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/update/Installer.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "host/NativeBridge.h"
#include "host/Restart.h"

namespace zq {
namespace {

/// Downloaded files come before packaged ones, unless they are half of an update that cannot be taken back.
void setSearchPaths() {
    const std::string downloads = g_config->G_pathToSave + "/";
    if (undoUnfinishedInstall())
        files().setSearchPaths({downloads, downloads + "src/", downloads + "res/", "src/", "res/"});
    else
        files().setSearchPaths({"src/", "res/"});
    if (targetPlatform() == TargetPlatform::Windows) {
        const std::string packaged = files().searchPaths().back();
        files().addSearchPath(packaged + "../../res/");
        files().addSearchPath(packaged + "../../src/");
    }
}

void start() {
    const bool isRestart = store().getString(kIsRestartKey) == "true";
    if (isRestart)
        store().setString(kIsRestartKey, "");
    MyApp::create().run(isAndroid() && !isRestart ? Screens::kSplashScene : Screens::kUpdateScene);

    // Nothing that the initialiser has deleted or left behind reaches the game.
    files().purgeCachedEntries();
    services().install(g_gameGlobal);
}

} // namespace

Client::Client(std::string settingsJson) : settingsJson_(std::move(settingsJson)) {
    boot();
}

void Client::betweenFrames() const {
    if (takeRestartRequest()) {
        engine().reset();
        boot();
    }
}

void Client::boot() const {
    installFrameServices(settingsJson_);
    setSearchPaths();
    registerScreens();
    try {
        start();
    } catch (const std::exception& error) {
        logError("{}", error.what());
    }
}

} // namespace zq
