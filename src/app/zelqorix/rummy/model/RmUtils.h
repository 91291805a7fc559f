#pragma once

#include "app/zelqorix/rummy/model/Grouping.h"
#include "app/zelqorix/rummy/model/RmGameData.h"

namespace zq {
struct PlayerTableOperationMsg;
}

/// The rules as they apply to the present table, and the local player's requests.
namespace zq::rummy::RmUtils {

using rummy::SplicGroup;
using rummy::SplitGroup;

/// Nothing is wild until the cut card has been shown, nor away from a table.
[[nodiscard]] Melds melds();
[[nodiscard]] inline bool getWildStatus(Card card) {
    return melds().getWildStatus(card);
}
/// Arranges `CardsData` into `GroupData`.
void groupHandCardsAuto();

[[nodiscard]] bool checkPlayerExist(const RmTablePlayerBase* seat);
[[nodiscard]] bool isMyTurn();
[[nodiscard]] constexpr bool isGameGoing() {
    return false;
}

/// One of the sounds of `RmConstant`.
void playEffect(std::string_view sound);

enum class Deck { Closed, Open };

// These go to the connection.
void moCard(Deck zone);
void changeTable();
void switchAutoGroup(bool on);

// These build their request and send nothing. `immediate` tells that the card was dragged to its place.
PlayerTableOperationMsg chuCard(Card card, const std::string& handLinkCards, bool immediate = false);
PlayerTableOperationMsg finishCard(Card card, const std::string& handLinkCards, int points, bool immediate = false);
PlayerTableOperationMsg declare(const std::string& handLinkCards);
PlayerTableOperationMsg drop(const std::string& handLinkCards);

/// Remembers a grouping; false when it only repeats the last one.
bool moveCard(const std::string& handLinkCards);
inline void stopAuto(bool /*on*/) {}

} // namespace zq::rummy::RmUtils
