/*
 * Builds a view from a layout file, connects its nodes to handlers and puts views into new scenes.
 * The layout becomes the view's resource node, on which binding, path look-up and resizing work,
 * so createResoueceNode() must come before createResoueceBinding() or getChildByPath(). An
 * optional base panel lies behind it, as a plain backdrop or as a mask with touch enabled.
 */
#include "packages/mvc/ViewBase.h"

#include "app/global/AudioMgr.h"
#include "app/global/ui/NodeHelpers.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

#include <limits>
#include <stdexcept>

namespace zq {
namespace {

Scene& runScene(std::string_view name, Transition transition) {
    Scene& scene = director().runScene(create<Scene>(name));
    if (transition.seconds > 0) {
        const Box fill{.fill = {transition.from}};
        // The highest possible order keeps the curtain above the view, which is added to the scene
        // only afterwards.
        Node& curtain = scene.addChild(create<Panel>(fill, scene.size()), std::numeric_limits<int>::max());
        curtain.setAnchor({});
        curtain.setTouchEnabled(true);
        curtain.run({act::fadeOut(transition.seconds), act::removeSelf()});
    }
    return scene;
}

} // namespace

ViewBase::ViewBase(std::string_view resourceFilename) {
    if (!resourceFilename.empty())
        createResoueceNode(resourceFilename);
}

void ViewBase::createResoueceNode(std::string_view file) {
    // Drops an earlier layout first, so loading again replaces it.
    releaseRes();
    try {
        resourceNode_ = addChild(create<Layout>(file));
    } catch (const std::exception& error) {
        // The cause goes to the log, because the error thrown below names only the file.
        logError("{}", error.what());
        throw std::runtime_error(
            fmt::format("ViewBase:createResoueceNode() - load resouce node from file \"{}\" failed", file));
    }
    setSize(resourceNode_->size());
    logInfo("create view {} successs", file);
}

void ViewBase::createResoueceBinding(RESOURCE_BINDING binding) {
    if (!resourceNode_)
        throw std::runtime_error("ViewBase:createResoueceBinding() - not load resource node");
    for (const Binding& entry : binding) {
        Node& node = resourceNode_->get(entry.node);
        if (entry.click)
            node.onClick(entry.click);
        if (entry.touch)
            node.onTouch(entry.touch);
        // The press effect exists only for buttons; on another kind of node the flag is ignored.
        if (auto* button = dynamic_cast<Button*>(&node); button && entry.anim)
            button->setPressedZoom(true);
    }
}

Node& ViewBase::getChildByPath(std::string_view path) const {
    if (path.find('/') == std::string_view::npos)
        throw std::runtime_error("getChildByPath - path at least need / like a/b");
    Node* node = resourceNode_.get();
    // For "a/b" the first pass takes "a" from 0 to 1, the second "b" from 2 to 3, and start 4 ends
    // the loop. The error names the path up to the part that failed, which without a layout is the
    // first.
    for (std::size_t start = 0, end = 0; start <= path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        node = node ? node->content().child(path.substr(start, end - start)) : nullptr;
        if (!node)
            throw std::runtime_error(fmt::format("error: node {} not exist ", path.substr(0, end)));
    }
    return *node;
}

Node* ViewBase::findChildWithName(const Node* node, std::string_view name) {
    return node ? node->find(name) : nullptr;
}

void ViewBase::releaseRes() {
    if (resourceNode_)
        resourceNode_->removeFromParent();
}

void ViewBase::onExitLayer() {
    releaseRes();
    removeFromParent();
}

ViewBase& ViewBase::showWithScene(std::unique_ptr<ViewBase> view, Transition transition) {
    view->setVisible(true);
    // The scene is made first, because its name is read from the view before the view is moved
    // into it.
    Scene& scene = runScene(view->name_, transition);
    return scene.addChild(std::move(view));
}

void ViewBase::switchWithScene(std::string_view newSceneName, Transition transition) {
    runScene(newSceneName, transition);
}

void ViewBase::closeWithScaleAnimation(TouchPhase phase) {
    if (phase == TouchPhase::Ended)
        closeView();
}

void ViewBase::createBaseMap() {
    // Order -1 puts the panel behind children of a higher order.
    layerBase_ = addChild(create<Panel>(Skin::image("noplist/mask.png"), director().visibleSize()), -1);
    layerBase_->setAnchor({});
}

void ViewBase::showMask() {
    createBaseMap();
    layerBase_->setTouchEnabled(true);
}

void ViewBase::fixPos() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // node.
    if (resourceNode_)
        zq::fixPos(*resourceNode_);
}

void ViewBase::onPlayTouchedSFX() {
    if (g_AudioMgrInst)
        g_AudioMgrInst->playSFX("sound/audio_button_click.mp3");
}

void ViewBase::onScreenResized() {
    // The view follows its layout's size, while the base panel follows the visible screen.
    if (resourceNode_)
        setSize(resourceNode_->size());
    if (layerBase_)
        layerBase_->setSize(director().visibleSize());
}

} // namespace zq
