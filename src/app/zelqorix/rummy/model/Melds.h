#pragma once

#include "app/zelqorix/rummy/model/Cards.h"

#include <optional>

namespace zq::rummy {

/// A sequence or set is of kind 1 in a hand that qualifies it, and of kind 2 until then.
enum class GroupType { INVALID, PURE_SEQUENCE, SEQUENCE_1, SEQUENCE_2, SET_1, SET_2 };

/// Whether a group's points count against the hand.
[[nodiscard]] constexpr bool isScored(GroupType type) {
    return type == GroupType::INVALID || type == GroupType::SEQUENCE_2 || type == GroupType::SET_2;
}

struct MeldCounts {
    int pureSequences = 0;
    int sequences = 0;
    int sets = 0;

    /// Two sequences, one of them pure.
    [[nodiscard]] constexpr bool legitimate() const { return pureSequences > 0 && pureSequences + sequences > 1; }
};

struct GroupValue {
    GroupType type = GroupType::INVALID;
    int points = 0;

    friend bool operator==(const GroupValue&, const GroupValue&) = default;
};

struct HandValue {
    std::vector<GroupValue> groups;
    MeldCounts counts;
    /// Not capped.
    int points = 0;
};

/// The rules of 13-card Rummy for one deal.
class Melds {
public:
    /// The cut card. Without one no card is wild, not even a printed joker.
    explicit constexpr Melds(Card wildValue = 0) : wildValue_(wildValue) {}

    [[nodiscard]] bool getWildStatus(Card card) const;
    [[nodiscard]] int getCardScore(Card card) const;
    /// The suit of the first card that is not wild.
    [[nodiscard]] std::optional<Suit> getGroupColor(const Group& group) const;

    [[nodiscard]] static bool isSameColor(const Group& group);
    [[nodiscard]] static bool hasSameCard(const Group& sorted);

    /// Every card counts at its face rank, wild or not.
    [[nodiscard]] static bool analysisPureSequence(Group group);
    [[nodiscard]] bool analysisSequence(const Group& group) const;
    [[nodiscard]] bool analysisSet(const Group& group) const;

    /// `hand` is what the hand around the group holds.
    [[nodiscard]] GroupValue getGroupType(const Group& group, const MeldCounts& hand = {}) const;
    /// Judges the groups as a hand of their own.
    [[nodiscard]] HandValue evaluate(const Groups& groups) const;

private:
    /// The cards that are not wild, ascending.
    [[nodiscard]] Group naturals(Group group) const;

    Card wildValue_;
};

} // namespace zq::rummy
