#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace zq {
namespace {

constexpr std::string_view kContentName = "$content";
constexpr std::string_view kBarName = "$bar";
constexpr float kBarThickness = 5;
constexpr float kShortestBar = 32;
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 64;
/// The share of its speed that a glide keeps after one second.
constexpr float kGlideRetention = 0.02f;
constexpr float kSlowestGlide = 12;

} // namespace

ScrollView::ScrollView(Direction direction) : direction_(direction) {
    setClipping(true);
    setTouchEnabled(true);
}

Node& ScrollView::content() {
    // Made on first use, so that a clone keeps the one that was cloned with it.
    if (Node* existing = child(kContentName))
        return *existing;
    Node& inner = add<Node>();
    inner.setName(kContentName);
    auto& bar = add<Panel>(Box{.fill = {kWhite.withAlpha(70)}, .radius = kBarThickness});
    bar.setName(kBarName);
    bar.setAnchor({});
    setInnerSize(innerSize_);
    return inner;
}

void ScrollView::setInnerSize(Size inner) {
    innerSize_ = inner;
    if (Node* moving = child(kContentName)) {
        moving->setSize({std::max(inner.width, size().width), std::max(inner.height, size().height)});
        placeContent();
    }
}

float ScrollView::maxOffset() const {
    return std::max(0.f, along(innerSize_) - along(size()));
}

void ScrollView::setOffset(float offset) {
    arrange();
    velocity_ = 0;
    offset_ = offset;
    placeContent();
}

void ScrollView::jumpToEnd() {
    arrange();
    setOffset(maxOffset());
}

void ScrollView::reveal(const Node& node) {
    arrange();
    const Rect box = worldTransform().inverse().apply(node.worldBox());
    const bool vertical = direction_ == Direction::Vertical;
    const float before = vertical ? box.top() - size().height : -box.x;
    const float beyond = vertical ? -box.y : box.right() - size().width;
    setOffset(before > 0 ? offset_ - before : offset_ + std::max(0.f, beyond));
}

void ScrollView::arrange() {
    placeContent();
}

void ScrollView::placeContent() {
    offset_ = std::clamp(offset_, 0.f, maxOffset());
    const bool vertical = direction_ == Direction::Vertical;
    const float top = size().height - content().size().height;
    content().setPosition(vertical ? Vec2{0, top + offset_} : Vec2{-offset_, top});

    Node& bar = *child(kBarName);
    bar.setVisible(showsBar_ && maxOffset() > 0);
    if (!bar.visible())
        return;
    const float view = along(size());
    const float length = std::max(kShortestBar, view * view / along(innerSize_));
    const float travelled = (view - length) * offset_ / maxOffset();
    bar.setSize(vertical ? Size{kBarThickness, length} : Size{length, kBarThickness});
    bar.setPosition(vertical ? Vec2{size().width - kBarThickness, view - length - travelled} : Vec2{travelled, 0});
}

void ScrollView::scrollBy(float distance) {
    offset_ += distance;
    placeContent();
    scrolled_();
}

bool ScrollView::stealsTouch(const Touch& touch) const {
    return maxOffset() > 0 && std::abs(along(touch.position - touch.start)) > kDragThreshold;
}

bool ScrollView::wheeled(float notches) {
    velocity_ = 0;
    scrollBy(-notches * kWheelStep);
    return maxOffset() > 0;
}

void ScrollView::touched(const Touch& touch) {
    dragging_ = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
    if (touch.phase == TouchPhase::Began) {
        velocity_ = draggedThisFrame_ = 0;
        if (!glide_.active())
            glide_ = everyFrame([this](double seconds) { glide(seconds); });
    } else if (touch.phase == TouchPhase::Moved) {
        const float distance = along(toLocal(touch.position) - toLocal(touch.position - touch.delta));
        draggedThisFrame_ += distance;
        scrollBy(distance);
    }
    Panel::touched(touch);
}

void ScrollView::glide(double seconds) {
    const auto elapsed = static_cast<float>(std::max(seconds, 0.001));
    if (dragging_) {
        velocity_ = mix(velocity_, std::exchange(draggedThisFrame_, 0) / elapsed, 0.4f);
        return;
    }
    velocity_ *= std::pow(kGlideRetention, elapsed);
    const bool atEnd = velocity_ > 0 ? offset_ >= maxOffset() : offset_ <= 0;
    if (atEnd || std::abs(velocity_) < kSlowestGlide)
        glide_.cancel();
    else
        scrollBy(velocity_ * elapsed);
}

Node& ListView::pushClone(const Node& model) {
    auto row = model.clone();
    row->setVisible(true);
    return pushItem(std::move(row));
}

Node& ListView::insertItem(std::unique_ptr<Node> item, std::size_t index) {
    // An item's z is its place in the list.
    int place = 0;
    for (Node* existing : items()) {
        place += static_cast<std::size_t>(place) == index;
        existing->setZ(place++);
    }
    const int z = static_cast<int>(std::min(index, items().size()));
    Node& added = content().addChild(std::move(item), z);
    arrange();
    return added;
}

void ListView::removeAllItems() {
    content().removeAllChildren();
    jumpToStart();
}

void ListView::arrange() {
    std::vector<Node*> shown = items();
    std::erase_if(shown, [](const Node* item) { return !item->visible(); });
    float length = shown.empty() ? 0 : -gap_;
    for (const Node* item : shown)
        length += along(item->size()) + gap_;
    const bool vertical = direction() == Direction::Vertical;
    setInnerSize(vertical ? Size{0, length} : Size{length, 0});

    const Size inner = content().size();
    float used = 0;
    for (Node* item : shown) {
        const Size size = item->size();
        const Vec2 corner = vertical ? Vec2{(inner.width - size.width) / 2, inner.height - used - size.height}
                                     : Vec2{used, (inner.height - size.height) / 2};
        item->setPosition(corner + Vec2{item->anchor().x * size.width, item->anchor().y * size.height});
        used += along(size) + gap_;
    }
}

} // namespace zq
