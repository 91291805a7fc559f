/*
 * Flattens a node tree into a list in drawing order, each entry carrying the transform, tint and
 * clip gathered from its ancestors. The constructor fills the list by a recursive walk and then
 * sorts it by globalZ; draw() goes through the result.
 */
#include "engine/scene/DrawList.h"

#include "engine/gfx/Canvas.h"

#include <algorithm>

namespace zq {

DrawList::DrawList(Node& root, const Transform& outer, const Rect& clip) {
    collect(root, {nullptr, outer, kWhite, clip, 0});
    // The sort is stable, so nodes of equal globalZ keep their tree order.
    if (!std::ranges::is_sorted(items_, {}, &Item::globalZ))
        std::ranges::stable_sort(items_, {}, &Item::globalZ);
}

void DrawList::collect(Node& node, const Item& parent) {
    if (!node.visible())
        return;
    node.arrange();
    Item item{&node, parent.transform * node.localTransform(), parent.tint * node.props_.tint, parent.clip,
              node.globalZ() != 0 ? node.globalZ() : parent.globalZ};
    // The shift keeps the centre in place: a width of 100 at k = 0.9 moves by 50 * 0.1 = 5.
    // Children inherit this scale.
    if (const float k = node.pressScale_; k != 1) {
        const Vec2 shift = node.size().center() * (1 - k);
        item.transform = item.transform * Transform{k, 0, 0, k, shift.x, shift.y};
    }
    Item inner = item;
    if (node.props_.clips)
        inner.clip = item.clip.intersection(item.transform.apply(node.bounds()));

    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->z() < 0; ++child)
        collect(**child, inner);
    items_.push_back(item);
    for (; child != node.children_.end(); ++child)
        collect(**child, inner);
}

void DrawList::draw(const Canvas& canvas) const {
    for (const Item& item : items_)
        if (item.tint.a > 0 && !item.clip.empty())
            item.node->draw({canvas.renderer, item.transform, item.tint, item.clip, canvas.density});
}

} // namespace zq
