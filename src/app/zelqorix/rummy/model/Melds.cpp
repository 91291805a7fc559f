/*
 * Judges groups of cards as runs or sets and totals the points that stay against a hand. Whether
 * an impure run or a set qualifies depends on the whole hand, so evaluate classifies each group
 * twice: first alone for counting, then with the counts. Wild cards are set aside by naturals,
 * whose sorted result the run and duplicate checks rely on.
 */
#include "app/zelqorix/rummy/model/Melds.h"

#include <algorithm>

namespace zq::rummy {
namespace {

/// How many cards are missing from an ascending run of distinct cards, with an ace low or high, whichever needs fewer.
int gapCount(const Group& run) {
    // Within a suit cards differ by rank, so 2-3-5 gives 5 - 2 - 2 = 1 missing card.
    const int steps = static_cast<int>(run.size()) - 1;
    const int aceLow = run.back() - run.front() - steps;
    if (steps == 0 || rankOf(run.front()) != kAce)
        return aceLow;
    // The ace moves above the king and the run starts at run[1]: ace, queen, king gives 14 - 12 -
    // 2 = 0, against 10 with the ace low.
    return std::min(aceLow, std::max(run.back(), run.front() + kKing) - run[1] - steps);
}

bool isRun(const Group& sorted, int wildCount) {
    // The order matters: isSameColor refuses an empty group before gapCount reads its ends, and
    // gapCount relies on one suit without duplicates. Spare wild cards do not spoil a run.
    return Melds::isSameColor(sorted) && !Melds::hasSameCard(sorted) && gapCount(sorted) <= wildCount;
}

} // namespace

bool Melds::getWildStatus(Card card) const {
    if (wildValue_ == 0 || card == 0)
        return false;
    // A joker as the cut card makes the aces wild.
    return isJoker(card) || rankOf(card) == (isJoker(wildValue_) ? kAce : rankOf(wildValue_));
}

int Melds::getCardScore(Card card) const {
    if (getWildStatus(card))
        return 0;
    const int rank = rankOf(card);
    return rank >= 2 && rank <= 9 ? rank : 10;
}

std::optional<Suit> Melds::getGroupColor(const Group& group) const {
    const auto first = std::ranges::find_if_not(group, [this](Card card) { return getWildStatus(card); });
    return first == group.end() ? std::nullopt : std::optional(suitOf(*first));
}

bool Melds::isSameColor(const Group& group) {
    return !group.empty() && std::ranges::count(group, suitOf(group.front()), suitOf) == std::ssize(group);
}

bool Melds::hasSameCard(const Group& sorted) {
    return std::ranges::adjacent_find(sorted) != sorted.end();
}

Group Melds::naturals(Group group) const {
    std::erase_if(group, [this](Card card) { return getWildStatus(card); });
    std::ranges::sort(group);
    return group;
}

bool Melds::analysisPureSequence(Group group) {
    std::ranges::sort(group);
    return isRun(group, 0);
}

bool Melds::analysisSequence(const Group& group) const {
    const Group cards = naturals(group);
    // A group of nothing but wild cards passes as a run.
    return cards.empty() || isRun(cards, static_cast<int>(group.size() - cards.size()));
}

bool Melds::analysisSet(const Group& group) const {
    const Group cards = naturals(group);
    return group.size() >= kSmallestMeld && !hasSameCard(cards) &&
           std::ranges::all_of(cards, [&](Card card) { return rankOf(card) == rankOf(cards.front()); });
}

GroupValue Melds::getGroupType(const Group& group, const MeldCounts& hand) const {
    GroupValue value;
    for (const Card card : group)
        value.points += getCardScore(card);

    // The points are already summed, so a natural 5 and 6 on their own stay INVALID and carry 11.
    if (group.size() < kSmallestMeld)
        return value;
    // Tested first, so a wild card standing at its own rank leaves the run pure.
    if (analysisPureSequence(group))
        value.type = GroupType::PURE_SEQUENCE;
    else if (analysisSequence(group))
        value.type = hand.pureSequences > 0 ? GroupType::SEQUENCE_1 : GroupType::SEQUENCE_2;
    else if (analysisSet(group))
        value.type = hand.legitimate() ? GroupType::SET_1 : GroupType::SET_2;
    return value;
}

HandValue Melds::evaluate(const Groups& groups) const {
    HandValue hand;
    for (const Group& group : groups) {
        // With empty counts impure runs and sets come out as kind 2, so counting those kinds is
        // enough.
        const GroupType type = getGroupType(group).type;
        hand.counts.pureSequences += type == GroupType::PURE_SEQUENCE;
        hand.counts.sequences += type == GroupType::SEQUENCE_2;
        hand.counts.sets += type == GroupType::SET_2;
    }
    // Only the whole hand tells which sequences and sets qualify.
    for (const Group& group : groups) {
        // A pure run, an impure run and a set count 1, 1, 1, so all qualify and score 0. Without
        // the impure run the set stays SET_2 and its points count.
        const GroupValue& value = hand.groups.emplace_back(getGroupType(group, hand.counts));
        if (isScored(value.type))
            hand.points += value.points;
    }
    return hand;
}

} // namespace zq::rummy
