/*
 * Turns amounts of money into chip nodes in the pot and moves them about. createChip() splits an
 * amount with chipChaiFen(), drops or flies the chips to random places and then lets
 * cleanOtherChipObj() thin out the pot. payOutChips() later sends what lies there to the winners.
 */
#include "app/zelqorix/teenpatti/utils/TpChips.h"

#include "app/global/format/Money.h"
#include "app/zelqorix/teenpatti/model/TpGameData.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <ranges>

namespace zq::teenpatti {

using namespace TpConstant;

TpChipNode::TpChipNode(const ChipSlot& slot) : baseLayer(RESOURCE_FILENAME), betNum_(slot.CHIP_CONSTANT_TELBLE) {
    setAnchor({0.5f, 0.5f});
    get<Sprite>("img_chip").setImage(res(slot.IMAGE_NAME));
    auto& face = get<Label>("txt_chip");
    face.setText(TransformGold(betNum_));
    face.setOutline(slot.TEXT_OUTLINE, 2);
}

void TpChipNode::fadetoChip() {
    // The flag lets a chip that is picked again while fading go on with its first fade, as it
    // stays a child of the pot until that ends.
    if (!std::exchange(fading_, true))
        get("img_chip").run({act::fadeOut(2), act::call([this] { removeFromParent(); })});
}

namespace TpUtils {

std::vector<Amount> chipChaiFen(Amount amount) {
    std::vector<Amount> counts;
    // Takes as many of the largest chip as fit and passes on the rest. With chips of 10, 50 and
    // 100, an amount of 270 gives 2, 1 and 2, smallest first.
    for (const ChipSlot& slot : gamedata->CHIP_CONFIG | std::views::reverse) {
        // An unused slot would mean a division by zero below.
        if (slot.CHIP_CONSTANT_TELBLE == 0)
            continue;
        counts.insert(counts.begin(), amount / slot.CHIP_CONSTANT_TELBLE);
        amount %= slot.CHIP_CONSTANT_TELBLE;
    }
    return counts;
}

Vec2 getRandomPos(const Node& pot) {
    constexpr float kLift = 30;
    const auto upTo = [](float limit) { return static_cast<float>(chance().between(0, static_cast<int>(limit))); };
    return {upTo(pot.size().width), upTo(pot.size().height) + kLift};
}

void createChip(Amount amount, Node& pot, std::optional<Vec2> headPos) {
    const auto counts = chipChaiFen(amount);
    for (std::size_t slot = 0; slot < counts.size(); ++slot) {
        // More would only fade again, and a huge amount in small chips would stall the game.
        for (Amount left = std::min<Amount>(counts[slot], TABEL_CHIP_NUMBER); left > 0; --left) {
            const Vec2 place = getRandomPos(pot);
            auto& chip = pot.add<TpChipNode>(gamedata->CHIP_CONFIG[slot]);
            // The head is a world point and has to be brought into the pot's space, where the
            // random place already lies.
            chip.setPosition(headPos ? pot.toLocal(*headPos) : place);
            if (headPos)
                chip.run(act::moveTo(CHIP_FLY_TIME_BET, place, Ease::InOut));
        }
    }
    cleanOtherChipObj(pot);
}

void cleanOtherChipObj(Node& pot) {
    const auto chips = pot.children();
    // Relies on children being in the order they were added. The signed size lets the bound go
    // below zero, so a pot under the limit skips the loop.
    for (int oldest = 0; oldest < std::ssize(chips) - TABEL_CHIP_NUMBER; ++oldest)
        if (auto* chip = dynamic_cast<TpChipNode*>(chips[oldest]))
            chip->fadetoChip();
}

void payOutChips(Node& pot, const std::vector<Vec2>& winners) {
    // Also keeps the modulo below from dividing by zero.
    if (winners.empty())
        return;
    std::size_t paid = 0;
    for (Node* chip : pot.children()) {
        const Vec2 head = pot.toLocal(winners[paid++ % winners.size()]);
        // Ends a flight into the pot that would pull against the one to the winner.
        chip->stopAllActions();
        chip->run({act::moveTo(CHIP_FLY_TIME, head, Ease::InOut), act::hide()});
    }
}

} // namespace TpUtils
} // namespace zq::teenpatti
