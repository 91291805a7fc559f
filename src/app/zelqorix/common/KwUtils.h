#pragma once

#include <optional>

/// Server positions count from 0. Screen seats count from 1, clockwise from the local player.
namespace zq::KwUtils {

inline constexpr int kNoSeat = -1;

/// The screen seat of a server position. The seat count and the local player's position default to the session's.
[[nodiscard]] int getClientTablePos(std::optional<int> tablePos, std::optional<int> maxPlayer = std::nullopt,
                                    std::optional<int> mySpos = std::nullopt);

/// The same for a position out of a message: one that this table does not have gives `kNoSeat` instead of wrapping
/// round to somebody else's seat.
[[nodiscard]] int seatAtTable(int tablePos);

} // namespace zq::KwUtils
