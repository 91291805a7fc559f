#pragma once

#include "engine/ui/Panel.h"

namespace zq {

enum class Direction { Vertical, Horizontal };

/// A window on a larger `content()`, moved by dragging or the mouse wheel. It starts at the top or the left.
class ScrollView : public Panel {
public:
    explicit ScrollView(Direction direction = Direction::Vertical);

    [[nodiscard]] Node& content() override;
    [[nodiscard]] Direction direction() const { return direction_; }
    /// The content is never smaller than the view.
    void setInnerSize(Size size);
    void setScrollBarVisible(bool visible) { change(showsBar_, visible); }

    /// How far the content has moved from its start.
    [[nodiscard]] float offset() const { return offset_; }
    [[nodiscard]] float maxOffset() const;
    void setOffset(float offset);
    void jumpToStart() { setOffset(0); }
    void jumpToEnd();
    /// Scrolls as little as brings a descendant into view.
    void reveal(const Node& node);
    /// After each move that the user causes; compare `offset` with 0 or `maxOffset` to notice an end.
    void onScrolled(std::function<void()> callback) { scrolled_ = std::move(callback); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ScrollView>(*this); }
    void onResized() override { setInnerSize(innerSize_); }
    void arrange() override;
    void touched(const Touch& touch) override;
    bool stealsTouch(const Touch& touch) const override;
    bool wheeled(float notches) override;

    [[nodiscard]] float along(Size size) const { return direction_ == Direction::Vertical ? size.height : size.width; }

private:
    /// A drag as a change of offset.
    [[nodiscard]] float along(Vec2 drag) const { return direction_ == Direction::Vertical ? drag.y : -drag.x; }
    void scrollBy(float distance);
    void placeContent();
    void glide(double seconds);

    Direction direction_;
    Size innerSize_;
    float offset_ = 0;
    bool showsBar_ = true;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    Timer glide_;
    Handler<> scrolled_;
};

/// A scroll view that lines up its visible items, each centred across the direction.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    template <class T>
    T& pushItem(std::unique_ptr<T> item) {
        return static_cast<T&>(insertItem(std::move(item), items().size()));
    }
    /// Appends a visible clone of a template row.
    Node& pushClone(const Node& model);
    Node& insertItem(std::unique_ptr<Node> item, std::size_t index);
    /// Remove one with its own `removeFromParent`.
    [[nodiscard]] std::vector<Node*> items() { return content().children(); }
    void removeAllItems();
    void setGap(float gap) { change(gap_, gap); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ListView>(*this); }
    void arrange() override;

private:
    float gap_ = 0;
};

} // namespace zq
