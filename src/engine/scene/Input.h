#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace zq {

/// `Back` is the phone's Back key, and Escape on a desktop.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll };

/// A node that can have the keyboard.
class TextTarget : public Node {
public:
    virtual void typed(std::string_view text) = 0;
    virtual void keyPressed(Key key) = 0;
    virtual void focusChanged(bool focused) = 0;
};

/// Routes the pointer and the keyboard to the scene on stage. Points are in world space.
class Input {
public:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancelTouch();
    /// Positive notches scroll toward the start.
    void wheel(Vec2 point, float notches);
    /// The nodes that a press would reach, front first.
    [[nodiscard]] std::vector<Node*> targetsAt(Vec2 point) const;

    void keyDown(Key key);
    void keyUp(Key key);
    void type(std::string_view text);
    /// Lower priorities are called first.
    Subscription onKeyReleased(std::function<void(Key)> listener, int priority = 0);

    /// Gives the keyboard to a field, or to none.
    void setFocus(TextTarget* target);
    [[nodiscard]] TextTarget* focus() const { return focus_.get(); }

private:
    void offerToAncestors();
    void focusNextField();

    std::vector<Weak<Node>> holders_;
    Touch touch_;
    Weak<TextTarget> focus_;
    bool backEndedEditing_ = false;
    Signal<Key> keyReleased_;
};

Input& input();

} // namespace zq
