#include "app/popMsg/LoadingView.h"

#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"

namespace zq {
namespace {

constexpr int kZOrder = 1000;

/// The overlay may sit on a scene that another one has since covered.
constinit Service<Weak<LoadingView>> g_overlay;

Weak<LoadingView>& overlay() {
    return services().require(g_overlay);
}

} // namespace

void LoadingView::open(double autoCloseTime, bool isNeedShowWindow) {
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    if (!overlay() || overlay()->parent() != scene) {
        close();
        overlay() = scene->addChild(create<LoadingView>(), kZOrder);
    }
    overlay()->timeLimit_.cancel();
    if (autoCloseTime <= 0)
        return;
    overlay()->timeLimit_ = overlay()->after(autoCloseTime, [isNeedShowWindow] {
        if (isNeedShowWindow)
            ShowConfirmBox(Language::TIPS_NETEORRN);
        close();
    });
}

void LoadingView::close() {
    if (overlay())
        overlay()->removeFromParent();
}

bool LoadingView::isOpen() {
    return static_cast<bool>(overlay());
}

} // namespace zq
