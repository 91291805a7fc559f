#include "driver/AppDriver.h"

#include "app/global/AudioMgr.h"
#include "app/global/FrameServices.h"
#include "app/network/EventManager.h"

namespace zq {

AppDriver::AppDriver(std::string_view settings, const DriverOptions& options) : Driver(options) {
    installFrameServices(settings);
    services().require(GlobalEventManager);
    services().require(g_AudioMgrInst);
}

std::string AppDriver::toast() const {
    return shows("tipBg/tipLabel") ? text("tipBg/tipLabel") : "";
}

std::string AppDriver::boxText() const {
    return shows("Image_1/tipLabel") ? text("Image_1/tipLabel") : "";
}

} // namespace zq
