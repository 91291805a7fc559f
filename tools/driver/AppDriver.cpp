#include "driver/AppDriver.h"

#include "app/boot/ScreenList.h"
#include "app/global/FrameServices.h"
#include "app/global/GameGlobal.h"
#include "app/global/GameInit.h"
#include "host/Restart.h"
#include "packages/mvc/AppBase.h"

namespace zq {
namespace {

/// In place of `MyApp`, which would seed the generator anew.
constinit Service<AppBase> g_app;

/// A toast stays two seconds and takes half a second to leave.
constexpr double kToastSeconds = 2.6;

} // namespace

AppDriver::AppDriver(std::string_view settings, const DriverOptions& options) : Driver(options) {
    startOver(settings);
}

void AppDriver::startOver(std::string_view settings) {
    director().clear();
    services().clear();
    installFrameServices(settings);
    registerScreens();
    GameInit();
    g_gameGlobal->setMyAppInstance(&services().install(g_app));
}

ClientDriver::ClientDriver(std::string_view settings, const DriverOptions& options,
                           const std::function<void()>& prepare)
    : AppDriver(options, nullptr) {
    // One that an earlier driver in this process has left unanswered.
    takeRestartRequest();
    if (prepare)
        prepare();
    client_.emplace(std::string(settings));
}

std::string AppDriver::toast() const {
    return shows("tipBg/tipLabel") ? text("tipBg/tipLabel") : "";
}

std::string AppDriver::takeToast() {
    std::string text = toast();
    advance(kToastSeconds);
    return text;
}

std::string AppDriver::boxText() const {
    return shows("Image_1/tipLabel") ? text("Image_1/tipLabel") : "";
}

void AppDriver::answerBox(std::string_view button) {
    settle();
    tap(button);
    settle();
}

} // namespace zq
