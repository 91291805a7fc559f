#pragma once

#include "app/zelqorix/rummy/model/Melds.h"

// Arranges a hand by itself. Each step takes the cards that it uses out of the lists that it is given.
namespace zq::rummy {

/// Cards that wild cards could make into a meld.
struct Candidate {
    Group cards;
    int wildNeed = 0;

    /// What the cards would cost if they stayed unmatched.
    [[nodiscard]] int cardsScore() const;
};

/// The best first: fewer wild cards needed, more points, more cards, an ace.
void sortByRule6(std::vector<Candidate>& candidates);

/// Runs of three from one suit, sorted by `sortByRule4`.
[[nodiscard]] Groups findOutPureSequence(Group& suit);
/// Lengthens the runs; one that can spare a wild card at either end gives it back.
void contactPureSequence(const Melds& melds, Groups& runs, Group& remain);
/// `cards` are sorted by `sortByRule2`.
[[nodiscard]] Groups findOutSequence(Group& cards, Group& wilds);
/// Fits cards into the sequences; the last of those takes the wild cards that are left.
void contactSequence(const Melds& melds, Groups& sequences, Group& remain, Group& wilds);
/// `cards` are sorted by `sortByRule3`.
[[nodiscard]] Groups findOutSet(Group& cards, Group& wilds);
[[nodiscard]] Groups groupRemainCards(const Melds& melds, const Group& remain, int freeSlots);

/// Pure sequences, sequences, sets, and then what is left.
[[nodiscard]] Groups autoGroup(const Melds& melds, const Group& cards);

} // namespace zq::rummy
