#pragma once

#include "packages/mvc/Transition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class ViewBase;

struct AppConfigs {
    std::vector<std::string> viewsRoot{""};
    std::vector<std::string> modelsRoot{"app.models"};
    std::string defaultSceneName = "app.login.SplashScene";
};

/// The app object: turns a view name, such as "app.login.LoginScene", into the running scene.
class AppBase {
public:
    explicit AppBase(AppConfigs configs = {});
    virtual ~AppBase() = default;

    /// Enters the named view, or the default one.
    void run(std::string_view initSceneName = {});
    /// Null, and nothing changes, when no view has that name.
    ViewBase* enterScene(std::string_view sceneName, Transition transition = {});
    [[nodiscard]] std::unique_ptr<ViewBase> createView(std::string_view name);

private:
    AppConfigs configs_;
};

} // namespace zq
