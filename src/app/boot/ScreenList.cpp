#include "app/boot/ScreenList.h"

#include "app/boot/MyApp.h"
#include "app/global/Screens.h"
#include "app/lobby/LobbyScene.h"
#include "app/lobby/gameEnternce.h"
#include "app/login/LoginScene.h"
#include "app/login/SplashScene.h"
#include "app/update/UpdateScene.h"

namespace zq {

void registerScreens() {
    g_screens->createApp = MyApp::create;
    g_screens->enterGame = gameEnternce::enterGame;
    g_screens->add<SplashScene>(Screens::kSplashScene);
    g_screens->add<UpdateScene>(Screens::kUpdateScene);
    g_screens->add<LoginScene>(Screens::kLoginScene);
    g_screens->add<LobbyScene>(Screens::kLobbyScene);
}

} // namespace zq
