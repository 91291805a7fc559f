#include "app/boot/MyApp.h"

#include "app/boot/appInit.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

#include <list>

namespace zq {
namespace {

constinit Service<std::list<MyApp>> g_apps;

} // namespace

MyApp& MyApp::create() {
    auto& apps = services().require(g_apps);
    MyApp& app = apps.emplace_back();
    onCreate(apps.size() == 1);
    return app;
}

void MyApp::onCreate(bool isFirst) {
    chance().seed(wallClock().seconds());
    if (isFirst)
        appInit();
}

} // namespace zq
