#include "app/global/FrameServices.h"

#include "app/global/Config.h"
#include "app/global/EventMgr.h"
#include "app/global/GameGlobal.h"
#include "app/global/GlobalCache.h"
#include "app/global/IapOrders.h"
#include "app/global/RecordManager.h"
#include "app/global/RuleRegistries.h"
#include "app/global/Screens.h"
#include "app/global/UserData.h"
#include "host/DownloadDir.h"
#include "host/NativeBridge.h"

namespace zq {
namespace {

constinit Service<Subscription> g_purchaseAnswers;

} // namespace

void installFrameServices(std::string_view settingsJson) {
    services().install(g_config, settingsJson).G_pathToSave = createDownloadDir();
    services().install(g_globalCache);
    services().install(g_UserDataTable);
    services().install(g_MainRuleLtoSMappingTable);
    services().install(g_WanfaDescTable);
    services().install(g_HelpNameTable);
    services().install(EventMgr);
    services().install(g_RecordManager);
    services().install(g_screens);
    services().install(g_gameGlobal);
    services().install(g_purchaseAnswers, nativeBridge().purchaseAnswered.connect(onApplePayResp));
}

} // namespace zq
