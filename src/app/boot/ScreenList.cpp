#include "app/boot/ScreenList.h"

#include "app/boot/MyApp.h"
#include "app/global/Screens.h"

namespace zq {

void registerScreens() {
    g_screens->createApp = MyApp::create;
}

} // namespace zq
