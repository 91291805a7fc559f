#include "app/login/SplashScene.h"

#include "app/global/Screens.h"
#include "packages/mvc/AppBase.h"

namespace zq {
namespace {

constexpr double kSplashSeconds = 2;

} // namespace

void SplashScene::onCreate() {
    getResourceNode()->play("intro");
    after(kSplashSeconds, [this] { gotoUpdate(); });
}

void SplashScene::gotoUpdate() {
    if (AppBase* app = getApp())
        app->enterScene(Screens::kUpdateScene);
}

} // namespace zq
