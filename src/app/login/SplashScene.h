#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

/// Shows the logo for a moment, and then the update scene.
class SplashScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_login/csd/SplashScene.csb";

    SplashScene() : ViewBase(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
    void gotoUpdate();
};

} // namespace zq
