/*
 * Turns view names into views through g_screens and shows them in new scenes; run() and
 * enterScene() both rely on createView().
 */
#include "packages/mvc/AppBase.h"

#include "app/global/Config.h"
#include "app/global/Screens.h"
#include "engine/core/Log.h"

namespace zq {

AppBase::AppBase(AppConfigs configs) : configs_(std::move(configs)) {
    if (g_config->DEBUG > 1)
        logInfo("AppBase configs: viewsRoot \"{}\", modelsRoot \"{}\", defaultSceneName \"{}\"",
                configs_.viewsRoot.at(0), configs_.modelsRoot.at(0), configs_.defaultSceneName);
}

void AppBase::run(std::string_view initSceneName) {
    enterScene(initSceneName.empty() ? configs_.defaultSceneName : initSceneName);
}

ViewBase* AppBase::enterScene(std::string_view sceneName, Transition transition) {
    auto view = createView(sceneName);
    // The new scene takes ownership of the view, so the returned pointer only refers to it.
    return view ? &ViewBase::showWithScene(std::move(view), transition) : nullptr;
}

std::unique_ptr<ViewBase> AppBase::createView(std::string_view name) {
    auto view = g_screens->create(name);
    if (view) {
        // Set after construction, so a view's constructor cannot use them yet. showWithScene()
        // needs the name for its scene.
        view->app_ = this;
        view->name_ = name;
    }
    return view;
}

} // namespace zq
