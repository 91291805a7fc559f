/*
 * Implements the scene graph's tree, properties, transforms, timers and life cycle. A node joins
 * through adopt(), which enters it if the parent is on stage, and leaves through detach() or
 * removeFromParent(), which exit it; only the latter also cleans it up and buries it with the
 * director. Property setters end in invalidate(), which asks for a redraw only when the node can
 * be seen. Since hooks and callbacks may change the tree at almost any point, the walks use
 * snapshots and the flags are set before hooks run.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zq {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constinit int liveNodes = 0;

Vec2 resolve(const Relative& value, Size parent) {
    // With a ratio of (0.5, 1), an offset of (-10, 0) and a parent of 200 x 100 this gives (90,
    // 100).
    return Vec2{value.ratio.x * parent.width, value.ratio.y * parent.height} + value.offset;
}

void cancelAll(std::vector<Timer>& timers) {
    // The list is emptied before the timers are cancelled, so the loop does not walk a list that
    // is still in use.
    for (Timer& timer : std::exchange(timers, {}))
        timer.cancel();
}

} // namespace

Node::Census::Census() {
    // Counted by a member object, so that nodes made by the copy constructor are included.
    ++liveNodes;
}

Node::Census::~Census() {
    --liveNodes;
}

int Node::liveCount() {
    return liveNodes;
}

Node::~Node() {
    // Covers nodes that are destroyed without having been cleaned up, such as a detached one that
    // is dropped.
    endActivity();
}

Node& Node::adopt(std::unique_ptr<Node> child, std::optional<int> z) {
    Node& node = *child;
    node.parent_ = this;
    node.props_.z = z.value_or(node.z());
    insertByZ(std::move(child));
    node.followParent();
    // A child added to a removed parent is cleaned up at once, as it would never be reached by the
    // parent's own cleanup.
    if (removed()) {
        node.cleanup();
    } else if (onStage_) {
        node.enter();
        node.notifyTree(&Node::onEnterTransitionFinish);
        node.invalidate();
    }
    return node;
}

void Node::insertByZ(std::unique_ptr<Node> child) {
    // The upper bound puts a child after its equals, so the later of two siblings with the same z
    // is drawn on top. DrawList relies on this order to find the children below 0 at the start.
    const auto place = std::ranges::upper_bound(children_, child->z(), {}, &Node::z);
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::release(Node& child) {
    // The child must be in the list; the result of the search is used unchecked.
    const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto owned = std::move(*place);
    children_.erase(place);
    return owned;
}

std::unique_ptr<Node> Node::detach() {
    // Has to come before exit(), because invalidate() does nothing for a node that is off stage.
    invalidate();
    exit();
    // An exit hook may have removed the node already.
    return parent_ ? std::exchange(parent_, nullptr)->release(*this) : nullptr;
}

void Node::removeFromParent() {
    // While cleanup runs, leaving_ is set, so a hook that removes its own node again has no
    // effect.
    if (!parent_ || leaving_)
        return;
    if (auto self = detach()) {
        // The director takes ownership before the cleanup, which keeps the node in memory while
        // its hooks and callbacks return.
        director().bury(std::move(self));
        cleanup();
    }
}

void Node::removeAllChildren() {
    for (Node* node : children())
        node->removeFromParent();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes(children_.size());
    std::ranges::transform(children_, nodes.begin(), &std::unique_ptr<Node>::get);
    return nodes;
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found != children_.end() ? found->get() : nullptr;
}

Node* Node::descendant(std::string_view nameOrPath) const {
    // "row/name" settles on the first "row" found and searches below that one alone; a second
    // "row" is not tried.
    if (const auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const Node* first = descendant(nameOrPath.substr(0, slash));
        return first ? first->descendant(nameOrPath.substr(slash + 1)) : nullptr;
    }
    Node* found = childNamed(nameOrPath);
    for (auto node = children_.begin(); !found && node != children_.end(); ++node)
        found = (*node)->descendant(nameOrPath);
    return found;
}

void Node::throwNotFound(std::string_view nameOrPath) const {
    const char* fault = descendant(nameOrPath) ? " is of another type" : " not exist ";
    throw std::runtime_error("error: node " + std::string(nameOrPath) + fault);
}

std::unique_ptr<Node> Node::copy() const {
    return std::unique_ptr<Node>(new Node(*this));
}

std::unique_ptr<Node> Node::clone() const {
    auto twin = copy();
    for (const auto& node : children_)
        twin->addChild(node->clone());
    return twin;
}

void Node::setPosition(Vec2 position) {
    props_.relativePosition.reset();
    change(props_.position, position);
}

void Node::setRelativePosition(Relative position) {
    props_.relativePosition = position;
    followParent();
}

void Node::setSize(Size size) {
    props_.relativeSize.reset();
    resize(size);
}

void Node::resize(Size size) {
    if (size == props_.size)
        return;
    change(props_.size, size);
    // Children tied to this size are updated before onResized(), so the hook sees them in their
    // new places.
    for (const auto& node : children_)
        node->followParent();
    onResized();
}

void Node::setRelativeSize(Relative size) {
    props_.relativeSize = size;
    followParent();
}

void Node::followParent() {
    if (!parent_)
        return;
    // setSize() drops the rule, as it does for a size set by hand, so the rule is kept aside and
    // put back afterwards. Calling it, and not resize(), lets a subclass's override take part.
    if (const auto rule = props_.relativeSize) {
        const Vec2 size = resolve(*rule, parent_->size());
        setSize({std::max(0.f, size.x), std::max(0.f, size.y)});
        props_.relativeSize = rule;
    }
    if (props_.relativePosition)
        change(props_.position, resolve(*props_.relativePosition, parent_->size()));
}

void Node::setOpacity(int opacity) {
    change(props_.tint, props_.tint.withAlpha(std::clamp(opacity, 0, 255)));
}

void Node::setVisible(bool visible) {
    // The parent is asked, because a node that has just been hidden no longer counts as shown and
    // its own request would be ignored.
    if (std::exchange(props_.visible, visible) != visible && parent_)
        parent_->invalidate();
}

bool Node::shown() const {
    return visible() && (!parent_ || parent_->shown());
}

void Node::setZ(int z) {
    if (z == props_.z)
        return;
    change(props_.z, z);
    // Taken out and inserted again to keep the siblings sorted; among equals it ends up last.
    if (parent_)
        parent_->insertByZ(parent_->release(*this));
}

void Node::invalidate() const {
    // The cheap checks come first; shown() climbs through all ancestors and is skipped once a
    // redraw is due.
    if (onStage_ && !director().needsRedraw() && shown())
        director().setNeedsRedraw(true);
}

Transform Node::localTransform() const {
    // Turning about the vertical axis narrows the width by the cosine: at 60 degrees it is half,
    // and past 90 it is mirrored.
    const float scaleX = props_.turn == 0 ? props_.scale.x : props_.scale.x * std::cos(props_.turn * kRadiansPerDegree);
    Transform m{scaleX, 0, 0, props_.scale.y};
    if (const float degrees = std::fmod(props_.rotation, 360.f); degrees != 0) {
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        const float sine = std::sin(degrees * kRadiansPerDegree);
        m = Transform{cosine, -sine, sine, cosine} * m;
    }
    // The translation puts the anchor on the position. A 100 x 50 node with a centred anchor and
    // scale 2 has its pivot at (100, 50), so at position (300, 200) its origin lands on (200,
    // 150).
    const Vec2 pivot = m.apply(Vec2{props_.anchor.x * props_.size.width, props_.anchor.y * props_.size.height});
    m.tx = props_.position.x - pivot.x;
    m.ty = props_.position.y - pivot.y;
    return m;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Timer Node::start(std::vector<Timer>& list, Scheduler::Tick tick) {
    if (removed())
        return {};
    // Finished timers are dropped whenever a new one starts, which keeps the list from growing
    // without end.
    std::erase_if(list, [](const Timer& timer) { return !timer.active(); });
    return list.emplace_back(scheduler().start(std::move(tick), this));
}

Timer Node::run(Action action) {
    return start(actions_, [this, action = std::move(action)](double seconds, const Timer& self) mutable {
        // The action gives back its spare seconds only once it has finished, so having a value
        // means the end.
        return action.advance(*this, seconds, self).has_value();
    });
}

void Node::stopAllActions() {
    cancelAll(actions_);
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, &Timer::active);
}

Timer Node::after(double seconds, std::function<void()> callback) {
    return start(timers_, Scheduler::once(seconds, std::move(callback)));
}

Timer Node::every(double seconds, std::function<void()> callback) {
    return start(timers_, Scheduler::repeating(seconds, std::move(callback)));
}

Timer Node::everyFrame(std::function<void(double)> callback) {
    return start(timers_, Scheduler::perFrame(std::move(callback)));
}

void Node::hold(Subscription subscription) {
    if (!removed())
        held_.push_back(std::move(subscription));
}

void Node::onClick(std::function<void()> callback) {
    clickHandler_ = std::move(callback);
    setTouchEnabled(true);
}

void Node::onTouch(std::function<void(const Touch&)> callback) {
    touchHandler_ = std::move(callback);
    setTouchEnabled(true);
}

bool Node::hit(Vec2 world) const {
    // A custom test replaces the rectangle entirely; otherwise an empty node is never hit.
    return hitTest_ ? hitTest_(world) : !bounds().empty() && bounds().contains(toLocal(world));
}

void Node::touched(const Touch& touch) {
    touchHandler_(touch);
    // The touch handler may have removed the node, in which case the click is not reported.
    if (touch.phase == TouchPhase::Ended && !removed())
        clickHandler_();
}

// Hooks may add and remove nodes, so each walk goes over a snapshot and checks that the child is still there.

void Node::enter() {
    if (std::exchange(onStage_, true))
        return;
    // Children enter before their parent's onEnter(), and one of their hooks may take this node
    // off stage, hence the repeated checks.
    for (Node* node : children())
        if (onStage_ && node->parent_ == this)
            node->enter();
    if (onStage_)
        onEnter();
}

void Node::exit() {
    if (!std::exchange(onStage_, false))
        return;
    // The reverse of entering: the parent's hook runs first, while its children are still on
    // stage.
    onExit();
    for (Node* node : children())
        if (node->parent_ == this)
            node->exit();
}

void Node::cleanup() {
    if (std::exchange(leaving_, true))
        return;
    // Runs while the node does not yet count as removed; endActivity() then ends its life, timers
    // and listeners.
    onCleanup();
    endActivity();
    for (Node* node : children())
        node->cleanup();
}

void Node::endActivity() {
    // Goes first, so that start() and hold() refuse anything new while the rest is being torn
    // down.
    life_.reset();
    cancelAll(actions_);
    cancelAll(timers_);
    const auto ended = std::exchange(held_, {});
}

void Node::notifyTree(void (Node::*hook)()) {
    for (Node* node : children())
        node->notifyTree(hook);
    // Children were notified first, and one of them may have removed this node.
    if (!removed())
        (this->*hook)();
}

} // namespace zq
