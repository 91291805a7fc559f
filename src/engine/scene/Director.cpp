/*
 * Changes of scene happen in two steps: pushing, replacing and popping edit the stack at once,
 * while finishFrame() carries out the exits, cleanups and entries that follow from it. It compares
 * the staged scene with the top of the stack, repeats until they agree, and then frees the buried
 * nodes.
 */
#include "engine/scene/Director.h"

namespace zq {

Scene::Scene(std::string_view name) {
    setName(name);
    setSize(director().visibleSize());
}

void Scene::onScreenResized() {
    setSize(director().visibleSize());
}

Scene& Director::runScene(std::unique_ptr<Scene> scene) {
    if (!stack_.empty())
        retireTop();
    return pushScene(std::move(scene));
}

Scene& Director::pushScene(std::unique_ptr<Scene> scene) {
    return *stack_.emplace_back(std::move(scene));
}

void Director::popScene() {
    if (stack_.size() > 1)
        retireTop();
}

void Director::popToRootScene() {
    while (stack_.size() > 1)
        retireTop();
}

void Director::retireTop() {
    retired_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

Size Director::visibleSize() const {
    // The width is fixed and the height follows the window's shape: 1024 x 768 pixels give 1280 *
    // 768 / 1024 = 960, while 1920 x 1080 give 720.
    const float height = kDesignSize.width * frameSize_.height / frameSize_.width;
    return {kDesignSize.width, std::max(kDesignSize.height, height)};
}

void Director::setFrameSize(Size pixels) {
    if (Rect::of(pixels).empty())
        return;
    const Size before = visibleSize();
    frameSize_ = pixels;
    needsRedraw_ = true;
    if (visibleSize() != before)
        for (const auto& scene : stack_)
            scene->notifyTree(&Node::onScreenResized);
}

void Director::finishFrame() {
    // A scene may change the stack again while it exits or enters.
    while (staged_ != runningScene() || !retired_.empty()) {
        if (staged_ != runningScene() && staged_) {
            staged_->notifyTree(&Node::onExitTransitionStart);
            std::exchange(staged_, nullptr)->exit();
        }
        // Swapped out first, because a cleanup hook may retire more scenes; those wait for the
        // next round.
        for (auto& scene : std::exchange(retired_, {})) {
            scene->cleanup();
            bury(std::move(scene));
        }
        if (!staged_ && (staged_ = runningScene())) {
            needsRedraw_ = true;
            staged_->enter();
            staged_->notifyTree(&Node::onEnterTransitionFinish);
        }
    }
    // A destructor may bury further nodes, so this repeats until none are left.
    while (!removed_.empty())
        const auto freed = std::exchange(removed_, {});
}

void Director::clear() {
    do {
        while (!stack_.empty())
            retireTop();
        finishFrame();
    } while (!stack_.empty());
}

} // namespace zq
