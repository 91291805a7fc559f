/*
 * Converts groups to text and back, adds cards to a hand, splits it by suit and sorts cards. The
 * sorts are stable, so equal cards keep their order, and they differ in whether the ace ranks
 * above the king or below the two.
 */
#include "app/zelqorix/rummy/model/Grouping.h"

#include "app/global/format/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace zq::rummy {
namespace {

int aceHighRank(Card card) {
    return rankOf(card) == kAce ? kKing + 1 : rankOf(card);
}

} // namespace

// Writes decimal card values: {1, 2, 3} and {17} become "1-2-3=17".
std::string SplicGroup(const Groups& groups) {
    std::vector<std::string> texts;
    for (const Group& group : groups)
        texts.push_back(fmt::format("{}", fmt::join(group, "-")));
    return fmt::format("{}", fmt::join(texts, "="));
}

// Pieces that are no number or exceed 255 are left out, but their group stays, even if empty.
Groups SplitGroup(std::string_view text) {
    Groups groups;
    for (const std::string& groupText : split(text, '=')) {
        Group& group = groups.emplace_back();
        for (const std::string& piece : split(groupText, '-'))
            if (const auto number = parseInteger(piece); number && *number <= 0xFF)
                group.push_back(static_cast<Card>(*number));
    }
    return groups;
}

Group cardsOf(const Groups& groups) {
    Group cards;
    for (const Group& group : groups)
        cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

void addGroup(Groups& groups, const Group& cards) {
    // At the limit the cards join the last group, so back() exists in either case.
    if (groups.size() < kMaxGroups)
        groups.emplace_back();
    groups.back().insert(groups.back().end(), cards.begin(), cards.end());
}

Groups groupHandCards(const Melds& melds, const Group& cards, bool splitWild) {
    Groups groups;
    for (const Suit suit : {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Jokers}) {
        Group group;
        // With splitWild a wild card counts as a joker and leaves its suit.
        for (const Card card : cards)
            if (suit == (splitWild && melds.getWildStatus(card) ? Suit::Jokers : suitOf(card)))
                group.push_back(card);
        sortByRule4(group);
        // Callers can read front() of each group because empty suits are left out.
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

void sortByRule1(Group& cards) {
    std::ranges::stable_sort(cards, {}, aceHighRank);
}

void sortByRule2(Group& cards) {
    // Higher suits come first, and within a suit the ace precedes the king.
    std::ranges::stable_sort(cards, std::greater{},
                             [](Card card) { return std::pair(suitOf(card), aceHighRank(card)); });
}

void sortByRule3(Group& cards) {
    std::ranges::stable_sort(cards, std::greater{}, aceHighRank);
}

void sortByRule5(Group& cards) {
    // Here the ace comes first, and suits play no part.
    std::ranges::stable_sort(cards, {}, rankOf);
}

} // namespace zq::rummy
