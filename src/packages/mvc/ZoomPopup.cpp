/*
 * Zooms a popup's background from a hundredth of its size to full size, and back again before the
 * popup is removed; closing works only once showZoom has named the background.
 */
#include "packages/mvc/ZoomPopup.h"

#include <limits>

namespace zq {
namespace {

constexpr double kZoomSeconds = 0.2;
constexpr float kZoomedOut = 0.01f;

} // namespace

void ZoomPopup::showZoom(Node& background) {
    background_ = background;
    background.setScale(kZoomedOut);
    background.run(act::scaleTo(kZoomSeconds, 1));
}

void ZoomPopup::closeZoom(Node& background, std::function<void()> callback) {
    // An opening zoom that is still running would otherwise go on changing the scale against the
    // closing one.
    background.stopAllActions();
    background.run({act::scaleTo(kZoomSeconds, kZoomedOut), act::call(std::move(callback))});
}

void ZoomPopup::close() {
    if (!background_ || std::exchange(closing_, true))
        return;
    // A second tap on a shrinking button must not act twice.
    Node& shield = addChild(create<Node>(), std::numeric_limits<int>::max());
    shield.setTouchEnabled(true);
    shield.setHitTest([](Vec2) { return true; });
    closeZoom(*background_, [this] {
        onClosed();
        removeFromParent();
    });
}

} // namespace zq
