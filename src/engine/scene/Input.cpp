/*
 * Turns raw pointer and key events into calls on nodes. A press finds its targets through a fresh
 * DrawList, walked from front to back, and stores them as weak holders; moves and the release then
 * go to those holders and not to whatever lies under the pointer. Keys go to the focused field,
 * which is also held weakly, and key releases go to the connected listeners.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Director.h"
#include "engine/scene/DrawList.h"

#include <algorithm>

namespace zq {
namespace {

DrawList stagedNodes(Scene& scene) {
    return {scene, {}, Rect::of(director().visibleSize())};
}

} // namespace

std::vector<Node*> Input::targetsAt(Vec2 point) const {
    Scene* scene = director().stagedScene();
    // A scene on its way out takes no more touches.
    if (!scene || scene != director().runningScene())
        return {};
    std::vector<Node*> targets;
    const DrawList list = stagedNodes(*scene);
    for (auto item = list.items().rbegin(); item != list.items().rend(); ++item) {
        Node& node = *item->node;
        if (node.touchEnabled() && item->clip.contains(point) && node.hit(point)) {
            targets.push_back(&node);
            if (node.props_.swallows)
                break;
        }
    }
    return targets;
}

void Input::press(Vec2 point) {
    cancelTouch();
    const std::vector<Node*> targets = targetsAt(point);
    // Pressing anywhere that does not reach the focused field takes the keyboard from it.
    if (std::ranges::count(targets, focus()) == 0)
        setFocus(nullptr);
    touch_ = {TouchPhase::Began, point, point, {}};
    holders_.assign(targets.begin(), targets.end());
    // Walks a copy, since a callback may start or cancel a touch and so change holders_. A node
    // removed by an earlier callback reads as null.
    for (const auto& node : std::vector(holders_))
        if (node)
            node->touched(touch_);
}

void Input::move(Vec2 point) {
    if (holders_.empty() || point == touch_.position)
        return;
    touch_ = {TouchPhase::Moved, point, touch_.start, point - touch_.position};
    // If an ancestor takes the touch here, it becomes the sole holder, gets Began, and then
    // receives this same Moved from the loop below.
    offerToAncestors();
    for (const auto& node : std::vector(holders_))
        if (node && node->onStage())
            node->touched(touch_);
}

void Input::offerToAncestors() {
    const Node* front = holders_.front().get();
    for (Node* node = front ? front->parent() : nullptr; node; node = node->parent()) {
        if (node->touchEnabled() && node->stealsTouch(touch_)) {
            cancelTouch();
            holders_ = {node};
            node->touched({TouchPhase::Began, touch_.position, touch_.start, {}});
            return;
        }
    }
}

void Input::release(Vec2 point) {
    // Delivers the last stretch of movement first, so an ancestor can still take the touch before
    // it ends.
    move(point);
    for (const auto& node : std::exchange(holders_, {})) {
        if (!node)
            continue;
        const bool inside = node->onStage() && node->shown() && node->touchEnabled() && node->hit(point);
        node->touched({inside ? TouchPhase::Ended : TouchPhase::Cancelled, point, touch_.start, {}});
    }
}

void Input::cancelTouch() {
    for (const auto& node : std::exchange(holders_, {}))
        if (node)
            node->touched({TouchPhase::Cancelled, touch_.position, touch_.start, {}});
}

void Input::wheel(Vec2 point, float notches) {
    // Each target's whole chain of ancestors is asked before the next target behind it; the first
    // node to use the notches ends the search.
    for (Node* target : targetsAt(point))
        for (Node* node = target; node; node = node->parent())
            if (node->wheeled(notches))
                return;
}

void Input::keyDown(Key key) {
    // A field that was hidden while focused gives up the keyboard at the next key.
    if (focus_ && !focus_->shown())
        setFocus(nullptr);
    if (!focus_)
        return;
    if (key == Key::Back) {
        // Remembered so that keyUp() swallows the release of this same press.
        backEndedEditing_ = true;
        setFocus(nullptr);
    } else if (key == Key::Tab) {
        focusNextField();
    } else {
        focus_->keyPressed(key);
    }
}

void Input::keyUp(Key key) {
    // As on a phone, the Back press that puts the keyboard away does nothing else.
    if (key != Key::Back || !std::exchange(backEndedEditing_, false))
        keyReleased_.emit(key);
}

void Input::type(std::string_view text) {
    if (focus_ && focus_->shown())
        focus_->typed(text);
}

Subscription Input::onKeyReleased(std::function<void(Key)> listener, int priority) {
    return keyReleased_.connect(std::move(listener), priority);
}

void Input::setFocus(TextTarget* target) {
    if (target == focus())
        return;
    // Weak, because the field losing focus may remove the next one in its callback. If that
    // callback gives the focus to another field, that choice stands.
    const Weak<TextTarget> next(target);
    if (const auto previous = std::exchange(focus_, nullptr))
        previous->focusChanged(false);
    if (next && !focus_) {
        focus_ = next;
        next->focusChanged(true);
    }
}

void Input::focusNextField() {
    std::vector<TextTarget*> fields;
    const DrawList list = stagedNodes(*director().stagedScene());
    // A field counts only if a press at its centre would reach it, which leaves out covered and
    // untouchable ones.
    for (const auto& item : list.items())
        if (auto* field = dynamic_cast<TextTarget*>(item.node))
            if (std::ranges::count(targetsAt(field->worldBox().center()), field) > 0)
                fields.push_back(field);
    // Goes round in drawing order: with three fields, the third leads back to the first. Without a
    // focused field in the list nothing changes.
    if (const auto current = std::ranges::find(fields, focus()); current != fields.end())
        setFocus(current + 1 != fields.end() ? current[1] : fields.front());
}

} // namespace zq
