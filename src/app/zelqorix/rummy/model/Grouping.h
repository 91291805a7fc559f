#pragma once

#include "app/zelqorix/rummy/model/Melds.h"

#include <string>
#include <string_view>

// Arranging a hand, and the text in which an arrangement travels.
namespace zq::rummy {

/// "1-2-3=17-33-49".
[[nodiscard]] std::string SplicGroup(const Groups& groups);
/// Keeps the empty groups. A piece that is no byte in decimal gives no card.
[[nodiscard]] Groups SplitGroup(std::string_view text);

/// Every card, in group order.
[[nodiscard]] Group cardsOf(const Groups& groups);
/// Adds the cards as a new group, or to the last one when there is no room for another.
void addGroup(Groups& groups, const Group& cards);

/// Spades, hearts, clubs, diamonds and jokers, each descending; `splitWild` puts the wild cards with the jokers.
[[nodiscard]] Groups groupHandCards(const Melds& melds, const Group& cards, bool splitWild);

/// 2 up to king, then ace.
void sortByRule1(Group& cards);
/// By suit from jokers down to diamonds, then ace down to 2.
void sortByRule2(Group& cards);
/// Ace down to 2.
void sortByRule3(Group& cards);
inline void sortByRule4(Group& cards) {
    sortByRule3(cards);
}
/// Ace up to king.
void sortByRule5(Group& cards);

} // namespace zq::rummy
