/*
 * Holds what is known of the table being played and answers whether a tile is in one of its
 * special lists.
 */
#include "app/global/session/TableState.h"

#include "app/msg/ShopMsgs.h"

#include <algorithm>

namespace zq {

// Constructor and destructor are defined here because the header only declares
// PlayerExpressionItemInfo, and the vector needs the whole type to destroy its items.
TableState::TableState() = default;

TableState::~TableState() = default;

void TableState::setPropList(std::vector<PlayerExpressionItemInfo> props) {
    propList_ = std::move(props);
    std::ranges::sort(propList_, {}, &PlayerExpressionItemInfo::itemID);
}

void TableState::setCurrentLaiziList(std::vector<int> cards, bool hide) {
    laiziList_ = std::move(cards);
    laiziHide_ = hide;
}

bool TableState::isLaiZi(int card, bool ignoreHide) const {
    // With a hidden list of {5}, isLaiZi(5) is false and isLaiZi(5, true) is true.
    return (ignoreHide || !laiziHide_) && std::ranges::count(laiziList_, card) > 0;
}

bool TableState::isHuaCard(int card) const {
    return std::ranges::count(huaList_, card) > 0;
}

// Only these fields are reset; the seat, game type, hand counts and prop list keep their last
// values.
void TableState::leaveTable() {
    isInPaiZhuo_ = false;
    maxPlayerNum_ = 0;
    fangFeiJunTan_ = 0;
    setCurrentLaiziList();
    setCurrentHuaList();
}

} // namespace zq
