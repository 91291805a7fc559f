#pragma once

#include "app/msg/Amount.h"
#include "packages/mvc/ViewBase.h"

#include <array>

namespace zq {

/// The fixed amounts of the first four tiles, in whole rupees.
inline constexpr std::array SHOP_INDEX = {100, 200, 500, 1000};

/// One amount to choose in a shop.
class ShopItem : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_shop/csd/ShopItem.csb";

    /// Positions count from 1. Without a price, the tile shows the fixed amount of its position.
    explicit ShopItem(int position, std::optional<Amount> price = {});

    void setSelected(bool selected);
};

} // namespace zq
