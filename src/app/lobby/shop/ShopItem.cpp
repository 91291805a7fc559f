#include "app/lobby/shop/ShopItem.h"

#include "app/global/format/Money.h"
#include "engine/ui/Widgets.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kLargestHeap = 4;

} // namespace

ShopItem::ShopItem(int position, std::optional<Amount> price) : ViewBase(RESOURCE_FILENAME) {
    setAnchor({0.5f, 0.5f});
    setTag(position);
    get<Label>("num").setText(price ? TransformGold(*price) : std::to_string(SHOP_INDEX.at(position - 1)));
    get<Sprite>("heap").setImage(fmt::format("kw_shop/res/heap_{}.png", std::min(position, kLargestHeap)));
}

void ShopItem::setSelected(bool selected) {
    get("lightFlag").setVisible(selected);
}

} // namespace zq
