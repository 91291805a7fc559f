/*
 * Keeps one waiting indicator per scene, found by its tag: the first call creates it, later ones
 * only show or hide it. Calls are not counted, so one hide ends any number of shows.
 */
#include "app/global/ui/WaitLoading.h"

#include "engine/scene/Director.h"

namespace zq {
namespace {

constexpr int kZOrder = 400;

} // namespace

void showWaitLoading() {
    Scene* scene = director().runningScene();
    if (!scene)
        return;
    if (Node* view = scene->childByTag(WaitLoading::kTag))
        view->setVisible(true);
    else
        scene->addChild(create<WaitLoading>(), kZOrder).setTag(WaitLoading::kTag);
}

void hideWaitLoading() {
    const Scene* scene = director().runningScene();
    if (Node* view = scene ? scene->childByTag(WaitLoading::kTag) : nullptr)
        view->setVisible(false);
}

} // namespace zq
