#pragma once

#include "app/msg/Records.h"
#include "app/zelqorix/rummy/model/RmConstant.h"
#include "engine/scene/Weak.h"

#include <map>

namespace zq::rummy {

class RmHandCardNode;
class RmTablePlayerBase;

/// What starts afresh with every game.
struct DealData {
    /// The cut card, and whether it has been shown yet.
    Card WildValue = 0;
    bool WildCheck = false;
    bool isReconnect = false;

    Group CardsData;
    Groups GroupData;
    /// The open deck, oldest first.
    Group HistoryCards;
    /// The card on the finish slot.
    Card DeclareCard = 0;
    /// The grouping that the server holds.
    std::string CloudGroup;
    /// The top of the open deck may be drawn.
    bool LastCardEnabled = true;

    int PureSequenceCount = 0;
    int SequenceCount = 0;
    int SetCount = 0;
    int RemainScore = RmConstant::kMaxScore;

    /// The screen seat whose turn it is.
    int curOptPosState = -1;
    RoundState CurState = RoundState::STATE_NONE;

    [[nodiscard]] MeldCounts counts() const { return {PureSequenceCount, SequenceCount, SetCount}; }
    /// The points as the player sees them.
    [[nodiscard]] int shownScore() const { return std::min(RemainScore, RmConstant::kMaxScore); }
};

/// The one record of a table, which all its widgets share.
struct TableData : DealData {
    /// By screen seat.
    std::map<int, SimplePlayer> tablePlayerInfo;
    std::map<int, Weak<RmTablePlayerBase>> tablePlayers;
    Weak<RmHandCardNode> HandCards;

    bool isPratice = false;
    /// The base bet.
    Amount dizhu = 1;
    std::optional<int> level = 4;
    int maxPlayer = 2;
    double taxPercent = 0;

    bool AutoSort = false;
    int operationTime = RmConstant::CD_TIMER;
    Card FirstCard = 0;
    /// What `RmUtils::moveCard` was last given.
    std::string lastMovedGroup;

    void initData() { static_cast<DealData&>(*this) = {}; }
    /// Null when the table has no such seat.
    [[nodiscard]] RmTablePlayerBase* seat(int screenSeat) const;
};

/// Exists while a Rummy table does.
inline constinit Service<TableData> RmGameData;

/// Installs a fresh record for as long as the subscription lives.
[[nodiscard]] Subscription openGameData();

} // namespace zq::rummy
