#pragma once

#include "packages/mvc/ViewBase.h"

namespace zq {

class Button;
class Skeleton;
enum class Key;

/// The base of the card tables and their widgets. It gives up its layout when it leaves the scene.
class baseLayer : public ViewBase {
public:
    using ViewBase::ViewBase;

    virtual void initUIS() {}
    virtual void playStartAnimation() {}

    /// A click plays the click sound and calls back with the node. Null when the layout has no such node.
    Button* addButtonTouchedEventByBtnName(std::string_view name, std::function<void(Node&)> callback);
    Node* addImageTouchedEventByImgName(std::string_view name, std::function<void(Node&)> callback);

    /// Null when either path is empty.
    [[nodiscard]] static std::unique_ptr<Skeleton> createSkeletonAnimation(std::string_view file,
                                                                           std::string_view atlas, float scale = 1);

    /// Nodes hear of entering and leaving by themselves, so only the keyboard is left to register.
    void registerScriptHandlerEvents() { registerKeyReleaseHandler(); }
    void registerKeyReleaseHandler();
    void onKeyBoardEvent(Key key);

protected:
    virtual void onBackEvent() {}
    void onExit() override { releaseRes(); }
};

} // namespace zq
