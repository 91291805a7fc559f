/*
 * Wires named layout nodes to clicks, and the released Back key to `onBackEvent`, for the views
 * built on it.
 */
#include "app/zelqorix/common/baseLayer.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"

namespace zq {

Button* baseLayer::addButtonTouchedEventByBtnName(std::string_view name, std::function<void(Node&)> callback) {
    // The click is wired before the cast, so a node that is no button still answers clicks
    // although null comes back.
    auto* button = dynamic_cast<Button*>(addImageTouchedEventByImgName(name, std::move(callback)));
    if (button)
        button->setPressedZoom(true);
    return button;
}

Node* baseLayer::addImageTouchedEventByImgName(std::string_view name, std::function<void(Node&)> callback) {
    // For an empty or unknown name the callback is dropped and the caller gets null.
    Node* node = name.empty() ? nullptr : findChildWithName(getResourceNode(), name);
    if (node) {
        node->onClick([node, callback = std::move(callback)] {
            // The sound comes first, as the callback is free to remove the node.
            onPlayTouchedSFX();
            callback(*node);
        });
    }
    return node;
}

std::unique_ptr<Skeleton> baseLayer::createSkeletonAnimation(std::string_view file, std::string_view atlas,
                                                             float scale) {
    return file.empty() || atlas.empty() ? nullptr : create<Skeleton>(file, atlas, scale);
}

void baseLayer::registerKeyReleaseHandler() {
    hold(input().onKeyReleased([this](Key key) { onKeyBoardEvent(key); }));
}

void baseLayer::onKeyBoardEvent(Key key) {
    if (key == Key::Back)
        onBackEvent();
}

} // namespace zq
