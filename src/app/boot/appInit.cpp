#include "app/boot/appInit.h"

#include "app/boot/Lifecycle.h"
#include "app/global/Config.h"
#include "app/global/UserData.h"
#include "app/global/WebCalls.h"
#include "app/global/format/Strings.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "host/DownloadDir.h"
#include "host/Restart.h"

#include <utility>

namespace zq {
namespace {

constexpr auto kPackageVersionKey = "package_version";

std::string downloaded(std::string_view name) {
    return fmt::format("{}/{}", g_config->G_pathToSave, name);
}

void copyPackagedFileList() {
    if (!files().exists(downloaded(kFileListName)))
        files().write(downloaded(kFileListName),
                      files().read(files().packageRoot() + std::string(kFileListName)).value_or(""));
}

bool packageChanged() {
    const std::string last = store().getString(kPackageVersionKey);
    return !last.empty() && last != std::to_string(g_config->G_APP_VERSION);
}

/// What was downloaded for the former package would hide the files of this one.
void dropFormerPackage() {
    for (const std::string_view name : {std::string_view("src"), std::string_view("res"), kFileListName})
        files().remove(downloaded(name));
    storeUserDataAsTextKeys();
    store().setString(kResVersionKey, "");
    store().setString(kPackageVersionKey, "");
}

void takeResourceVersion() {
    const std::string stored = store().getString(kResVersionKey);
    if (const auto version = parseInteger(stored); version && std::in_range<int>(*version)) {
        g_config->G_RES_VERSION = static_cast<int>(*version);
        return;
    }
    if (!stored.empty())
        logError("the stored resource version \"{}\" is not a number", stored);
    store().setString(kResVersionKey, std::to_string(g_config->G_RES_VERSION));
}

} // namespace

void appInit() {
    textures().removeUnused();
    copyPackagedFileList();
    if (packageChanged()) {
        dropFormerPackage();
        return AppDelegateReStartGame();
    }
    takeResourceVersion();
    store().setString(kPackageVersionKey, std::to_string(g_config->G_APP_VERSION));
    requestMyIp();
    ReadLocalConfigData();
    if (g_config->G_LANGUAGE_FANYAN_FORBIDDEN)
        g_UserDataTable->gameLanguageCfgIndex = 1;
    services().install(g_lifecycle);
}

} // namespace zq
