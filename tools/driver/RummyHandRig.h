#pragma once

#include "app/zelqorix/rummy/hand/RmHandCardNode.h"
#include "app/zelqorix/rummy/model/RmGameData.h"

namespace zq::rummy {

/// "Qs Ks As | 4d 5d J1": a rank and a suit for each card, "J1" and "J2" for the jokers, a bar between groups.
[[nodiscard]] Groups parseHand(std::string_view text);
[[nodiscard]] Group parseCards(std::string_view text);

/// The hand and the action bar on a table at which nothing else happens. Sevens are wild.
class RummyHandRig : public ViewBase {
public:
    explicit RummyHandRig(std::string_view cards, RoundState state);

    [[nodiscard]] RmHandCardNode& hand() const { return *RmGameData->HandCards; }
    /// The card views from left to right.
    [[nodiscard]] std::vector<RmCard*> cardViews() const;
    /// A world point on the part of a card that its neighbour leaves uncovered.
    [[nodiscard]] Vec2 grip(std::string_view card) const;
    [[nodiscard]] RmCard& cardOn(std::string_view zone) const { return get(zone).get<RmCard>("card"); }

private:
    Subscription record_ = openGameData();
};

} // namespace zq::rummy
