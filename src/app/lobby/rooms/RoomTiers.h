#pragma once

#include "app/msg/Amount.h"

#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct GoldGameProperty;

/// One row of the room list.
struct RoomTier {
    struct Cell {
        /// The name of a label in the row.
        std::string_view label;
        std::string text;
    };

    int roomID = 0;
    /// The least balance that may join.
    Amount minLimit = 0;
    std::vector<Cell> cells;
};

/// The practice or the cash tiers of a game, in the server's order, less those whose settings are incomplete.
[[nodiscard]] std::vector<RoomTier> listTiers(const std::vector<GoldGameProperty>& gameList, int gameRule,
                                              bool practice);

} // namespace zq
