#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Handler.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Weak.h"

#include <string>
#include <string_view>

namespace zq {

struct Canvas;

/// A touch ends when it is released inside its node, and is cancelled when released outside or taken by a scroll view.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Points are in world space.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start;
    /// Since the previous event of this touch.
    Vec2 delta;
};

/// A point or a size that follows the parent's size: `ratio` of it plus `offset`.
struct Relative {
    Vec2 ratio;
    Vec2 offset;
};

/// Builds a node and then calls its `onCreate`.
template <class T, class... Args>
[[nodiscard]] std::unique_ptr<T> create(Args&&... args);

/// An element of the scene graph; y points up. A parent owns its children.
///
/// A removed node is cleaned up at once (its timers, actions, listeners and weak handles end) but stays in memory until
/// the end of the frame, so it may be removed inside its own callback.
class Node {
public:
    Node() = default;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Tree

    template <class T>
    T& addChild(std::unique_ptr<T> child, std::optional<int> z = std::nullopt) {
        return static_cast<T&>(adopt(std::move(child), z));
    }
    /// Creates a child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(create<T>(std::forward<Args>(args)...));
    }
    void removeFromParent();
    void removeAllChildren();
    /// Takes the node out of its parent without cleaning it up, to be added elsewhere.
    [[nodiscard]] std::unique_ptr<Node> detach();

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order. A snapshot: children may be removed while it is walked.
    [[nodiscard]] std::vector<Node*> children() const;
    /// Where a layout's children go: the node itself, or the moving content of a scroll view.
    [[nodiscard]] virtual Node& content() { return *this; }

    /// A direct child, or null.
    template <class T = Node>
    [[nodiscard]] T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    [[nodiscard]] Node* childByTag(int tag) const;
    /// A descendant, or null: direct children first, then each child's subtree in turn. In a path ("row/name") each
    /// name is searched for below the one before.
    template <class T = Node>
    [[nodiscard]] T* find(std::string_view nameOrPath) const {
        return dynamic_cast<T*>(descendant(nameOrPath));
    }
    /// As `find`, for a node that the layout must have; throws when it does not.
    template <class T = Node>
    [[nodiscard]] T& get(std::string_view nameOrPath) const {
        T* node = find<T>(nameOrPath);
        if (!node)
            throwNotFound(nameOrPath);
        return *node;
    }
    /// A copy of the widgets of this subtree, without callbacks, timers or actions.
    [[nodiscard]] std::unique_ptr<Node> clone() const;

    // Properties

    [[nodiscard]] const std::string& name() const { return props_.name; }
    void setName(std::string_view name) { props_.name = name; }
    [[nodiscard]] int tag() const { return props_.tag; }
    void setTag(int tag) { props_.tag = tag; }

    /// Where the anchor stands in the parent's space.
    [[nodiscard]] Vec2 position() const { return props_.position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position().y}); }
    void setY(float y) { setPosition({position().x, y}); }
    void setRelativePosition(Relative position);
    /// A fraction of the size: (0, 0) for a plain node made in code, the centre for widgets and nodes of a layout.
    [[nodiscard]] Vec2 anchor() const { return props_.anchor; }
    void setAnchor(Vec2 anchor) { change(props_.anchor, anchor); }
    [[nodiscard]] Size size() const { return props_.size; }
    virtual void setSize(Size size);
    void setRelativeSize(Relative size);
    [[nodiscard]] Vec2 scale() const { return props_.scale; }
    void setScale(Vec2 scale) { change(props_.scale, scale); }
    void setScale(float scale) { setScale({scale, scale}); }
    /// Degrees, clockwise.
    [[nodiscard]] float rotation() const { return props_.rotation; }
    void setRotation(float degrees) { change(props_.rotation, degrees); }
    /// Degrees about the vertical axis.
    void setTurn(float degrees) { change(props_.turn, degrees); }

    /// Tint and opacity (0 to 255) reach the children.
    [[nodiscard]] Color color() const { return props_.tint.withAlpha(255); }
    void setColor(Color color) { change(props_.tint, color.withAlpha(opacity())); }
    [[nodiscard]] int opacity() const { return props_.tint.a; }
    void setOpacity(int opacity);
    [[nodiscard]] bool visible() const { return props_.visible; }
    void setVisible(bool visible);
    /// Visible, as are all its ancestors.
    [[nodiscard]] bool shown() const;
    /// Hides what the children draw outside this node.
    void setClipping(bool clips) { change(props_.clips, clips); }

    /// Order among siblings; below 0 is behind the parent.
    [[nodiscard]] int z() const { return props_.z; }
    void setZ(int z);
    /// Order in the whole scene, for drawing and touches. Children at 0 follow their parent.
    [[nodiscard]] int globalZ() const { return props_.globalZ; }
    void setGlobalZ(int z) { change(props_.globalZ, z); }

    // Spaces. A node's own space has its origin at its lower left corner.

    [[nodiscard]] Rect bounds() const { return Rect::of(size()); }
    /// In the parent's space.
    [[nodiscard]] Rect boundingBox() const { return localTransform().apply(bounds()); }
    [[nodiscard]] Rect worldBox() const { return worldTransform().apply(bounds()); }
    [[nodiscard]] Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    [[nodiscard]] Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    [[nodiscard]] Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position()) : position(); }
    [[nodiscard]] Transform localTransform() const;
    [[nodiscard]] Transform worldTransform() const;

    // Time. All of it waits while the node is off stage and ends when the node is removed.

    Timer run(Action action);
    void stopAllActions();
    [[nodiscard]] bool hasActions() const;
    Timer after(double seconds, std::function<void()> callback);
    /// First after one interval.
    Timer every(double seconds, std::function<void()> callback);
    Timer everyFrame(std::function<void(double seconds)> callback);
    /// Keeps a listener or a request going until the node is removed.
    void hold(Subscription subscription);
    /// Wraps a callback so that it does nothing once the node has been removed.
    template <class Callback>
    [[nodiscard]] auto guard(Callback callback) const {
        return [alive = life(), callback](auto&&... args) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Touch. Setting a callback replaces the former one and makes the node touchable.

    void onClick(std::function<void()> callback);
    void onTouch(std::function<void(const Touch&)> callback);
    [[nodiscard]] bool touchEnabled() const { return props_.touchEnabled; }
    void setTouchEnabled(bool enabled) { props_.touchEnabled = enabled; }
    /// On by default; when off, the nodes below get the touch as well.
    void setSwallowTouches(bool swallow) { props_.swallows = swallow; }
    /// Decides, in place of the node's rectangle, which world points touch it.
    void setHitTest(std::function<bool(Vec2 world)> test) { hitTest_ = std::move(test); }
    [[nodiscard]] virtual bool hit(Vec2 world) const;

    // Life

    /// Part of the running scene.
    [[nodiscard]] bool onStage() const { return onStage_; }
    [[nodiscard]] bool removed() const { return !life_; }
    [[nodiscard]] std::weak_ptr<const void> life() const { return life_; }
    /// How many nodes exist; leak tests watch it.
    [[nodiscard]] static int liveCount();

protected:
    /// Copies the properties only.
    Node(const Node& other) : props_(other.props_) {}

    virtual void onCreate() {}
    /// Also when its scene is uncovered again.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinish() {}
    /// Its scene is about to be replaced or covered.
    virtual void onExitTransitionStart() {}
    virtual void onExit() {}
    virtual void onCleanup() {}
    virtual void onResized() {}
    virtual void onScreenResized() {}

    /// A childless copy for `clone`.
    [[nodiscard]] virtual std::unique_ptr<Node> copy() const;
    /// The last chance to arrange the children before they are drawn or touched.
    virtual void arrange() {}
    virtual void draw(const Canvas&) const {}
    /// Calls the callbacks; controls add their own response.
    virtual void touched(const Touch& touch);
    /// True to take a moving touch away from a descendant.
    [[nodiscard]] virtual bool stealsTouch(const Touch&) const { return false; }
    /// True when the mouse wheel's notches were used.
    virtual bool wheeled(float) { return false; }

    /// Changes the size and keeps any rule that ties it to the parent's.
    void resize(Size size);
    /// Scales what is drawn about the centre, without moving what can be touched.
    void setPressScale(float scale) { change(pressScale_, scale); }
    /// Asks for a redraw.
    void invalidate() const;
    template <class T>
    void change(T& property, const T& value) {
        if (property != value) {
            property = value;
            invalidate();
        }
    }

private:
    template <class T, class... Args>
    friend std::unique_ptr<T> create(Args&&...);
    friend class Director;
    friend class DrawList;
    friend class Input;

    struct Properties {
        std::string name;
        int tag = -1;
        Vec2 position, anchor, scale{1, 1};
        Size size;
        std::optional<Relative> relativePosition, relativeSize;
        float rotation = 0, turn = 0;
        Color tint;
        int z = 0, globalZ = 0;
        bool visible = true, clips = false, touchEnabled = false, swallows = true;
    };
    struct Census {
        Census();
        ~Census();
    };

    Node& adopt(std::unique_ptr<Node> child, std::optional<int> z);
    void insertByZ(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);
    [[nodiscard]] Node* childNamed(std::string_view name) const;
    [[nodiscard]] Node* descendant(std::string_view nameOrPath) const;
    [[noreturn]] void throwNotFound(std::string_view nameOrPath) const;
    void followParent();
    Timer start(std::vector<Timer>& list, Scheduler::Tick tick);

    void enter();
    void exit();
    void cleanup();
    void endActivity();
    void notifyTree(void (Node::*hook)());

    Properties props_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    float pressScale_ = 1;
    bool onStage_ = false;
    bool leaving_ = false;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    std::vector<Timer> actions_, timers_;
    std::vector<Subscription> held_;
    Handler<> clickHandler_;
    Handler<const Touch&> touchHandler_;
    std::function<bool(Vec2)> hitTest_;
    Census census_;
};

template <class T, class... Args>
std::unique_ptr<T> create(Args&&... args) {
    auto node = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).onCreate();
    return node;
}

} // namespace zq
