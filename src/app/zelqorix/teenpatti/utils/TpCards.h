#pragma once

#include "app/msg/BaseMsg.h"

namespace zq::teenpatti::TpUtils {

/// Whether a card is wild in this deal. None is without a table.
[[nodiscard]] bool isLaizi(int card);

struct PkCards {
    /// With the wild cards replaced by what they stand for.
    Bytes cards;
    std::vector<bool> wasWild;
};

/// Splits a hand of a show result: three cards as dealt, the hand type, three cards to show.
/// A list of any other length gives no cards.
[[nodiscard]] PkCards parsePkCards(const Bytes& cardsData);

/// A message has one hand for each server position. Empty for a position that it does not cover.
[[nodiscard]] Bytes handAt(std::initializer_list<const Bytes*> hands, int tablePos);

} // namespace zq::teenpatti::TpUtils
