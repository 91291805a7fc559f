#pragma once

#include "app/msg/Amount.h"
#include "app/zelqorix/common/baseLayer.h"

namespace zq::teenpatti {

struct ChipSlot;

/// One chip in the pot.
class TpChipNode : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpChipNode.csb";

    explicit TpChipNode(const ChipSlot& slot);

    [[nodiscard]] Amount betNum() const { return betNum_; }
    /// Fades out and goes. Asking again does not put that off.
    void fadetoChip();

private:
    Amount betNum_;
    bool fading_ = false;
};

namespace TpUtils {

/// How many of each of the room's chips make up an amount, smallest chip first. What no chip fits is left out.
[[nodiscard]] std::vector<Amount> chipChaiFen(Amount amount);
[[nodiscard]] Vec2 getRandomPos(const Node& pot);
/// Lays an amount into the pot. The chips of a bet fly in from `headPos`, a world point.
void createChip(Amount amount, Node& pot, std::optional<Vec2> headPos = std::nullopt);
/// Fades the oldest chips out of a pot that holds too many.
void cleanOtherChipObj(Node& pot);
/// Flies the pot to these world points, chip by chip in turn.
void payOutChips(Node& pot, const std::vector<Vec2>& winners);

} // namespace TpUtils
} // namespace zq::teenpatti
