#pragma once

#include "engine/layout/Layout.h"
#include "packages/mvc/Transition.h"

namespace zq {

class AppBase;

/// The base of every screen and popup: a node that holds a layout.
///
/// A screen hands its `RESOURCE_FILENAME` to this constructor, binds the nodes that it needs as members
/// (`Label& tip_ = get<Label>("tipLabel");`) and wires its events in `onCreate`.
class ViewBase : public Node {
public:
    /// The events of one node of the layout.
    struct Binding {
        std::string_view node;
        std::function<void()> click;
        std::function<void(const Touch&)> touch;
        /// Switches a button's pressed zoom on.
        bool anim = false;
    };
    using RESOURCE_BINDING = std::initializer_list<Binding>;

    /// Throws when the layout cannot be loaded.
    explicit ViewBase(std::string_view resourceFilename = {});

    /// Null for a view that the app object did not create.
    [[nodiscard]] AppBase* getApp() const { return app_; }
    [[nodiscard]] const std::string& getViewName() const { return name_; }
    [[nodiscard]] Layout* getResourceNode() const { return resourceNode_.get(); }
    [[nodiscard]] int getCurrentMainWanFa() const { return wanfa_; }
    void setCurrentMainWanFa(int wanfa) { wanfa_ = wanfa; }

    /// Runs a new scene, named after the view, that holds only the view.
    static ViewBase& showWithScene(std::unique_ptr<ViewBase> view, Transition transition = {});
    static void switchWithScene(std::string_view newSceneName, Transition transition = {});

    void closeView() { removeFromParent(); }
    /// The closing effects are plain removals; given a touch, they wait for its end.
    void closeWithScaleAnimation(TouchPhase phase = TouchPhase::Ended);
    void closeWithScaleAnimationNoEase(TouchPhase phase = TouchPhase::Ended) { closeWithScaleAnimation(phase); }
    void closeWithMoveAnimation(TouchPhase phase = TouchPhase::Ended) { closeWithScaleAnimation(phase); }
    void openWithScaleAnimation() {}
    void openWithScaleAnimationNoEase() {}
    void openWithMoveAnimation() {}
    void onExitLayer();

    /// Loads a layout in place of the present one.
    void createResoueceNode(std::string_view file);
    void createResoueceBinding(RESOURCE_BINDING binding);
    /// Walks direct children from the layout's root; throws when one is missing.
    [[nodiscard]] Node& getChildByPath(std::string_view path) const;
    [[nodiscard]] static Node* findChildWithName(const Node* node, std::string_view name);
    /// Removes the layout. References bound to its nodes must not be used after this frame.
    void releaseRes();

    /// Dims the whole screen behind the view.
    void createBaseMap();
    /// Dims the screen and swallows every touch.
    void showMask();
    void fixPos();
    static void onPlayTouchedSFX();

protected:
    void onScreenResized() override;

private:
    friend class AppBase;

    AppBase* app_ = nullptr;
    std::string name_;
    Weak<Layout> resourceNode_;
    Weak<Node> layerBase_;
    int wanfa_ = 0;
};

} // namespace zq
