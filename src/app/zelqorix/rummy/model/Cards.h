#pragma once

#include <vector>

namespace zq::rummy {

/// A card byte: the suit times 16 plus the rank. 0 is no card, or one that lies face down.
using Card = int;
using Group = std::vector<Card>;
/// A hand, from left to right.
using Groups = std::vector<Group>;

enum class Suit { Diamonds, Clubs, Hearts, Spades, Jokers };

inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kKing = 13;
inline constexpr Card kSmallJoker = 0x41;
inline constexpr Card kBigJoker = 0x42;

inline constexpr std::size_t kHandSize = 13;
inline constexpr std::size_t kSmallestMeld = 3;
/// As many as fit across the screen.
inline constexpr std::size_t kMaxGroups = 6;

[[nodiscard]] constexpr Suit suitOf(Card card) {
    return static_cast<Suit>(card / 16);
}
[[nodiscard]] constexpr int rankOf(Card card) {
    return card % 16;
}
[[nodiscard]] constexpr bool isJoker(Card card) {
    return card == kSmallJoker || card == kBigJoker;
}
/// One of the 52 cards or a printed joker.
[[nodiscard]] constexpr bool isCard(Card card) {
    return isJoker(card) || (suitOf(card) <= Suit::Spades && rankOf(card) >= kAce && rankOf(card) <= kKing);
}

} // namespace zq::rummy
