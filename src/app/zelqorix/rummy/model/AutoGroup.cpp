/*
 * Arranges a hand into melds in a fixed order, with the pure sequences first because they use no
 * wild card as a substitute. autoGroup() runs the steps: each suit gives its runs, what remains is
 * divided into plain and wild cards, and these two lists shrink as sequences and then sets take
 * cards from them. Steps that search rely on the order of their input, so the sorting between them
 * matters. Cards that fit nowhere end up in the last groups.
 */
#include "app/zelqorix/rummy/model/AutoGroup.h"

#include "app/zelqorix/rummy/model/Grouping.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zq::rummy {
namespace {

// The distance between ace and king of a suit, 13 - 1 = 12, by which an ace can be recognised as
// the card above the king.
constexpr int kAceToKing = kKing - kAce;

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// Takes one of each of `cards` out of `from`.
void takeOut(Group& from, const Group& cards) {
    // Each card must be in `from`, since erasing at the end iterator is undefined. Only the first
    // match goes, so a twin stays.
    for (const Card card : cards)
        from.erase(std::ranges::find(from, card));
}

/// The candidate's cards and then the wild cards that it needs.
Group complete(const Candidate& candidate, Group& cards, Group& wilds) {
    // Needs at least wildNeed cards in `wilds`; both callers see to that.
    const Group needed(wilds.begin(), wilds.begin() + candidate.wildNeed);
    takeOut(cards, candidate.cards);
    takeOut(wilds, needed);
    return cardsOf({candidate.cards, needed});
}

/// Up to three cards that run down from `start`. It looks once more at the first card, for an ace below a two.
Group runDownFrom(const Group& suit, std::size_t start) {
    Group run{suit[start]};
    // In A K 3 2, a start at the 3 takes the 2, and the extra step wraps to index 0 for the ace. A
    // start at 0 gets no extra step, or it would meet its own first card.
    const std::size_t end = suit.size() + (start > 0 ? 1 : 0);
    for (std::size_t next = start + 1; next < end && run.size() < kSmallestMeld; ++next) {
        const Card card = suit[next % suit.size()];
        // The second test is true only for a king after an ace; a twin passes neither and is
        // skipped.
        if (card == run.back() - 1 || card == run.back() + kAceToKing)
            run.push_back(card);
    }
    return run;
}

// Runs go from low to high here: 3 4 5 takes a 2 in front or a 6 behind.
bool attach(Groups& runs, Card card) {
    for (Group& run : runs) {
        if (run.front() == card + 1) {
            run.insert(run.begin(), card);
            return true;
        }
        // After a king the ace fits, as K equals A + 12. A run that ends in an ace is closed, or a
        // two would follow it.
        if (rankOf(run.back()) != kAce && (run.back() == card - 1 || run.back() == card + kAceToKing)) {
            run.push_back(card);
            return true;
        }
    }
    return false;
}

/// The cards from `start` down that `allowance` wild cards can link.
Candidate sequenceFrom(const Group& cards, std::size_t start, int allowance) {
    Group taken{cards[start]};
    int used = 0;
    for (std::size_t next = start + 1; next < cards.size() && suitOf(cards[next]) == suitOf(cards[start]); ++next) {
        const Card card = cards[next];
        const Card last = taken.back();
        // The number of ranks missing between two cards: from 9 to 6 it is 2. An ace counts as low
        // or high, whichever is nearer: to a queen min(10, 1) = 1, to a three min(1, 10) = 1.
        const int gap = rankOf(last) == kAce ? std::min(rankOf(card) - 2, kKing - rankOf(card)) : last - card - 1;
        if (card != last && used + gap <= allowance) {
            taken.push_back(card);
            used += gap;
        }
    }
    // A pair without a gap, such as 7 6, still needs one wild card to make three.
    return {std::move(taken), std::max(used, 1)};
}

} // namespace

int Candidate::cardsScore() const {
    int score = 0;
    for (const Card card : cards)
        score += Melds().getCardScore(card);
    return score;
}

void sortByRule6(std::vector<Candidate>& candidates) {
    // The sort is descending, so wildNeed is negated to put small needs first. Points count only
    // between equal needs: one wild card for 15 points beats two for 25. Full ties keep their
    // order.
    std::ranges::stable_sort(candidates, std::greater{}, [](const Candidate& candidate) {
        const bool hasAce = std::ranges::count(candidate.cards, kAce, rankOf) > 0;
        return std::tuple(-candidate.wildNeed, candidate.cardsScore(), candidate.cards.size(), hasAce);
    });
}

Groups findOutPureSequence(Group& suit) {
    Groups runs;
    for (std::size_t start = 0; suit.size() >= kSmallestMeld && start + 1 < suit.size();) {
        Group run = runDownFrom(suit, start++);
        if (run.size() < kSmallestMeld)
            continue;
        takeOut(suit, run);
        // The run was found from high to low, but attach() expects the low card in front.
        std::ranges::reverse(run);
        runs.push_back(std::move(run));
        // Taking cards out has shifted the indexes, so the search starts over.
        start = 0;
    }
    return runs;
}

void contactPureSequence(const Melds& melds, Groups& runs, Group& remain) {
    for (auto card = remain.begin(); card != remain.end();) {
        if (!melds.getWildStatus(*card) && attach(runs, *card)) {
            remain.erase(card);
            // An attached card can open the way for one passed over before: with 7 8 9 and the
            // cards J 10, the jack fits only after the ten. The erase has also made the iterator
            // invalid.
            card = remain.begin();
        } else {
            ++card;
        }
    }
    for (Group& run : runs) {
        const auto end = melds.getWildStatus(run.front()) ? run.begin() : run.end() - 1;
        // With eights wild, 5 6 7 8 gives the 8 back and stays a pure sequence. A run of three has
        // nothing to spare.
        if (run.size() > kSmallestMeld && melds.getWildStatus(*end)) {
            remain.push_back(*end);
            run.erase(end);
        }
    }
}

Groups findOutSequence(Group& cards, Group& wilds) {
    Groups sequences;
    // Takes only the best candidate in each round, because its cards may be part of others. Each
    // sequence uses at least one wild card, so the loop ends.
    while (!wilds.empty()) {
        std::vector<Candidate> candidates;
        for (int allowance = 1; allowance <= std::ssize(wilds); ++allowance)
            for (std::size_t start = 0; start < cards.size(); ++start)
                if (Candidate candidate = sequenceFrom(cards, start, allowance); candidate.cards.size() > 1)
                    candidates.push_back(std::move(candidate));
        if (candidates.empty())
            break;
        sortByRule6(candidates);
        sequences.push_back(complete(candidates.front(), cards, wilds));
    }
    return sequences;
}

void contactSequence(const Melds& melds, Groups& sequences, Group& remain, Group& wilds) {
    for (Group& sequence : sequences) {
        const auto join = [&](const Group& cards) {
            const bool fits = melds.analysisSequence(cardsOf({sequence, cards}));
            if (fits)
                append(sequence, cards);
            return fits;
        };
        // Goes through a copy, since takeOut() changes `remain` on the way.
        for (const Card card : Group(remain)) {
            if (suitOf(card) != melds.getGroupColor(sequence))
                continue;
            if (join({card})) {
                takeOut(remain, {card});
            } else if (!wilds.empty() && join({wilds.front(), card})) {
                takeOut(remain, {card});
                wilds.erase(wilds.begin());
            }
        }
    }
    // The exchange empties `wilds`, so autoGroup() does not add the same cards to the leftovers.
    if (!sequences.empty())
        append(sequences.back(), std::exchange(wilds, {}));
}

Groups findOutSet(Group& cards, Group& wilds) {
    std::vector<Candidate> candidates;
    for (std::size_t start = 0; start < cards.size();) {
        Group set{cards[start++]};
        for (std::size_t next = start; next < cards.size() && rankOf(cards[next]) == rankOf(set.front()); ++next) {
            // A set holds no card twice. For 7S 7H 7S the second 7S begins a candidate of its own,
            // which needs two wild cards.
            if (std::ranges::count(set, cards[next]) == 0) {
                set.push_back(cards[next]);
                start = next + 1;
            }
        }
        // A pair needs one wild card, three or four cards none; the min() keeps the unsigned
        // difference from wrapping.
        const auto wildNeed = static_cast<int>(kSmallestMeld - std::min(set.size(), kSmallestMeld));
        candidates.push_back({std::move(set), wildNeed});
    }
    sortByRule6(candidates);

    Groups sets;
    // Candidates share no cards, so one list is enough, but the wild cards shrink and are compared
    // anew each time.
    for (const Candidate& candidate : candidates)
        if (candidate.wildNeed <= std::ssize(wilds))
            sets.push_back(complete(candidate, cards, wilds));
    return sets;
}

Groups groupRemainCards(const Melds& melds, const Group& remain, int freeSlots) {
    constexpr int kSuitCount = 4;
    // Two melds leave 6 - 2 = 4 slots and the rest is split by suit; three leave 3, and it becomes
    // one group.
    return freeSlots >= kSuitCount ? groupHandCards(melds, remain, true) : Groups{remain};
}

Groups autoGroup(const Melds& melds, const Group& cards) {
    Groups arrangement;
    Group plain, wilds;
    // Wild cards stay with their own suits at first, so that they can serve in a pure sequence at
    // face value.
    for (Group& suit : groupHandCards(melds, cards, false)) {
        Groups runs = suitOf(suit.front()) == Suit::Jokers ? Groups{} : findOutPureSequence(suit);
        if (!suit.empty())
            contactPureSequence(melds, runs, suit);
        append(arrangement, runs);
        for (const Card card : suit)
            (melds.getWildStatus(card) ? wilds : plain).push_back(card);
    }

    sortByRule2(plain);
    Groups sequences = findOutSequence(plain, wilds);
    // findOutSet() needs equal ranks side by side, while the sequences needed the suits together.
    sortByRule3(plain);
    // Sets are worth nothing without a sequence.
    const Groups sets = arrangement.empty() && sequences.empty() ? Groups{} : findOutSet(plain, wilds);
    if (!wilds.empty())
        contactSequence(melds, sequences, plain, wilds);
    append(plain, wilds);

    std::ranges::for_each(sequences, sortByRule5);
    append(arrangement, sequences);
    append(arrangement, sets);
    if (!plain.empty()) {
        // Subtracted as signed numbers, since more than six melds would make an unsigned result
        // huge.
        const int freeSlots = static_cast<int>(kMaxGroups) - static_cast<int>(arrangement.size());
        append(arrangement, groupRemainCards(melds, plain, freeSlots));
    }
    return arrangement;
}

} // namespace zq::rummy
