#include "app/global/GameInit.h"

#include "app/global/AudioMgr.h"
#include "app/network/EventManager.h"
#include "app/network/FixGlobal.h"

namespace zq {

void GameInit() {
    services().require(GlobalEventManager);
    services().require(g_AudioMgrInst);
    services().require(g_fixGlobal, true);
}

} // namespace zq
