/*
 * Helpers for touches, placement and labels that screens and popups share. The touch helpers
 * differ in where they listen: inside the node, anywhere, or anywhere but inside it.
 */
#include "app/global/ui/NodeHelpers.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace zq {
namespace {

constexpr int kAheadOfEverything = 100'000;

bool anywhere(Vec2) {
    return true;
}

} // namespace

void SwallowTouches(Node& node) {
    // The hit test ignores the node's size, so even an empty node without a size works as a shield
    // over the whole screen.
    node.setHitTest(anywhere);
    node.setSwallowTouches(true);
    node.setTouchEnabled(true);
}

void addTouchCallback(Node& node, std::function<void(Vec2)> callback) {
    // The touch is swallowed even without a callback, which is enough to keep taps on a panel from
    // what lies behind it.
    node.setSwallowTouches(true);
    node.onTouch([&node, callback](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && callback)
            callback(node.toLocal(touch.position));
    });
}

void registerOutsideCloseFunc(Node& node, std::function<void()> callback, OutsideTouchOptions options) {
    // The listener is the node or its child, so it goes away with the node that its handler refers
    // to.
    Node& listener = options.onNode ? node : node.add<Node>();
    if (!options.keepZOrder)
        listener.setGlobalZ(kAheadOfEverything);
    listener.setHitTest(anywhere);
    listener.setSwallowTouches(options.swallow);
    const auto phase = options.onBegan ? TouchPhase::Began : TouchPhase::Ended;
    listener.onTouch([&node, callback, phase](const Touch& touch) {
        // The box is measured at each touch, so a node that has moved since is still judged by its
        // present place.
        const Rect box = node.worldBox();
        // Both points must lie outside: a drag that starts inside the node and ends beside it does
        // not close it.
        if (touch.phase == phase && !box.contains(touch.start) && !box.contains(touch.position))
            callback();
    });
}

bool checkVisible(const Node* node) {
    return !node || node->shown();
}

void fixPos(Node& node) {
    // Moves by half the difference in size: with a screen 120 wider than the design, the node goes
    // 60 to the right.
    node.setPosition(node.position() + director().visibleSize().center() - kDesignSize.center());
}

std::unique_ptr<Label> newTTFLabel(const LabelParams& params) {
    auto label = create<Label>(params.text, TextStyle{.font = fontOrDefault(params.font),
                                                      .fontSize = params.size,
                                                      .color = params.color,
                                                      .align = params.align,
                                                      .valign = params.valign});
    label->setSize(params.dimensions);
    if (params.position)
        label->setPosition(*params.position);
    return label;
}

// A system font name such as the default "Arial" is normally no file, so it ends up as the regular
// font.
std::string fontOrDefault(std::string_view font) {
    return std::string(files().exists(font) ? font : kRegularFont);
}

} // namespace zq
