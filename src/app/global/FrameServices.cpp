#include "app/global/FrameServices.h"

#include "app/global/Config.h"
#include "app/global/EventMgr.h"
#include "app/global/GlobalCache.h"
#include "app/global/RuleRegistries.h"
#include "app/global/UserData.h"
#include "host/DownloadDir.h"

namespace zq {

void installFrameServices(std::string_view settingsJson) {
    services().install(g_config, settingsJson).G_pathToSave = createDownloadDir();
    services().install(g_globalCache);
    services().install(g_UserDataTable);
    services().install(g_MainRuleLtoSMappingTable);
    services().install(g_WanfaDescTable);
    services().install(g_HelpNameTable);
    services().install(EventMgr);
}

} // namespace zq
