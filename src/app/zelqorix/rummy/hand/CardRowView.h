#pragma once

#include "app/zelqorix/rummy/model/HandRow.h"

namespace zq {
class Node;
}

namespace zq::rummy {

class RmCard;

/// The card views of a `HandRow`.
class CardRowView {
public:
    /// Where a card that is new to the hand comes from.
    struct Entrance {
        Vec2 world;
        float scale = 1;
        /// From one new card to the next.
        float step = 0;
    };

    /// A card that has left the row, as it stood there.
    struct Departure {
        Card card = 0;
        /// In the space of the container.
        Vec2 position;
        float scale = 1;
    };

    explicit CardRowView(Node& container) : container_(container) {}

    /// Takes over a new row, and gives the cards that are not in it. Cards that were there before glide on from where
    /// they are.
    std::vector<Departure> rebuild(const HandRow& row, const std::optional<Entrance>& entrance);
    /// The held card jumps to its place, and the others glide to theirs.
    void follow(const HandRow& row);

private:
    Node& container_;
    /// By `HandRow::Id`.
    std::vector<RmCard*> cards_;
};

} // namespace zq::rummy
