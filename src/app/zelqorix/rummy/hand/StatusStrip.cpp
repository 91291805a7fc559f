/*
 * Keeps one label per group of the hand and slides the labels to their places whenever the groups
 * change. show() reuses the labels by index, removes surplus ones from the end and has addItem()
 * clone the template for new ones. The container holds the nodes, while items_ only points at them
 * in group order. A click on an arrow goes out through onSwap_, and the labels change at the next
 * show().
 */
#include "app/zelqorix/rummy/hand/StatusStrip.h"

#include "app/language/FillText.h"
#include "app/zelqorix/rummy/hand/Glide.h"
#include "app/zelqorix/rummy/model/HandRow.h"
#include "app/zelqorix/rummy/model/RmConstant.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace zq::rummy {
namespace {

constexpr float kFlagSlice = 20;

void describe(Node& item, const GroupValue& value) {
    const TypeRow row = RmConstant::TypeConfig(value.type);
    item.get<Panel>("statusFlag").setSkin(Skin::image(row.path, kFlagSlice));
    item.get<Label>("tips").setText(fillText(row.text, value.points));
}

void glide(Node& item, float left, float width) {
    // The start values are copied once and each step mixes from them, so nothing adds up: from
    // width 100 to 200, half way is 150.
    const auto step = [left, width, from = item.boundingBox(), opacity = item.opacity()](Node& node, float progress) {
        node.setX(mix(from.x, left, progress));
        node.setSize({mix(from.width, width, progress), node.size().height});
        node.setOpacity(static_cast<int>(mix(static_cast<float>(opacity), 255.f, progress)));
    };
    // An earlier glide would go on setting the same properties.
    item.stopAllActions();
    item.run(act::tween(kGlideSeconds, step, Ease::Out));
}

} // namespace

void StatusStrip::show(const Groups& groups, const HandValue& value, float rowWidth) {
    // Only the last labels may go, since each arrow keeps the index that its label was created
    // with.
    for (; items_.size() > groups.size(); items_.pop_back())
        items_.back()->removeFromParent();
    setWidthAboutCentre(container_, rowWidth);

    float left = 0;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const float width = HandRow::groupWidth(groups[index].size());
        Node& item = index < items_.size() ? *items_[index] : addItem(left, width);
        // `value` must be the result for these same groups, as both are read by one index.
        describe(item, value.groups[index]);
        // The ends have no neighbour on one side, so a single group shows neither arrow. This also
        // keeps the first label from sending index - 1.
        item.get("btnLeft").setVisible(index > 0);
        item.get("btnRight").setVisible(index + 1 < groups.size());
        glide(item, left, width);
        left += width + HandRow::kGroupGap;
    }
}

Node& StatusStrip::addItem(float left, float width) {
    // Read before the label is added, so it is the label's own position in items_.
    const std::size_t index = items_.size();
    Node& item = *items_.emplace_back(&container_.addChild(template_.clone()));
    item.setName("status");
    // A new label starts at its final place and unseen, so glide() only fades it in.
    item.setPosition({left, 0});
    item.setSize({width, item.size().height});
    item.setOpacity(0);
    item.setVisible(true);
    item.get("btnLeft").onClick([this, index] { onSwap_(index - 1); });
    item.get("btnRight").onClick([this, index] { onSwap_(index); });
    return item;
}

} // namespace zq::rummy
