/*
 * Lays the cards of RmGameData->HistoryCards out once, on creation: the suit picks the row, and
 * the number of cards already placed in that suit picks the column.
 */
#include "app/zelqorix/rummy/popups/RmHistoryLayer.h"

#include "app/zelqorix/rummy/hand/RmCard.h"
#include "app/zelqorix/rummy/model/RmGameData.h"

namespace zq::rummy {
namespace {

/// The first diamond; each further suit has the row above, and the jokers the one below.
constexpr Vec2 kFirstDiamond{28, 105};
constexpr Vec2 kStep{14, 65};
constexpr float kCardScale = 0.28f;

} // namespace

RmHistoryLayer::RmHistoryLayer() : ViewBase(RmConstant::csb("HistoryCardsLayer.csb")) {}

void RmHistoryLayer::onCreate() {
    get("bg").onClick([this] { closeView(); });
    fillContent();
}

void RmHistoryLayer::fillContent() {
    Node& container = get("container");
    std::map<Suit, float> counts;
    for (const Card card : RmGameData->HistoryCards) {
        if (!isCard(card))
            continue;
        const float row = isJoker(card) ? -1 : static_cast<float>(suitOf(card));
        auto& view = container.add<RmCard>(card);
        view.setScale(kCardScale);
        // The count starts at 0 and is read before it grows, so the third card of suit 2 lands at
        // (28 + 2 * 14, 105 + 2 * 65) = (56, 235).
        view.setPosition(kFirstDiamond + Vec2{counts[suitOf(card)]++ * kStep.x, row * kStep.y});
    }
}

} // namespace zq::rummy
