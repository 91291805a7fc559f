#pragma once

#include "app/network/EventManager.h"
#include "app/zelqorix/rummy/model/Cards.h"

#include <optional>

// What the table's widgets tell each other over the queued bus.
namespace zq::rummy {

struct DropScore {
    int score = 0;
};

/// `TurnPassed`: another seat is in turn, so what I could do in mine goes.
enum class BtnUpdate { Selection = 1, Drop, Finish, Declare, Reset, TurnPassed };

struct SingleBtn {
    BtnUpdate pType = BtnUpdate::Reset;
    /// For `Drop` and `Declare`.
    bool pStatus = false;
    /// For `Selection` and `Finish`.
    Group pSelectedCards;
    Groups pRemainGroup;
    bool pCanFinish = false;
};

/// A card that was dragged out of the hand.
struct DroppedCard {
    Card pCardValue = 0;
    Groups pRemainGroup;
    /// On the finish slot only.
    bool pCanFinish = false;
    std::function<void(Card)> pCancelFunc;
};

struct MyDiscard {
    Card card = 0;
    /// The hand without the card.
    std::string handLinkCards;
    /// It was dragged onto the open deck, and already lies there.
    bool immediate = false;
};

struct ClockStatus {
    bool pStatus = false;
    /// The screen seat.
    int pPos = 0;
    int pTime = 0;
};

struct DropStatus {
    bool pStatus = false;
    /// The screen seat; without one, every seat.
    std::optional<int> pPos;
    int pScore = 0;
};

template <class Payload>
void postEvent(EventKey<Payload> key, std::type_identity_t<Payload> payload = {}) {
    services().require(GlobalEventManager).onEvent(key, std::move(payload));
}

namespace RmConstant {

inline constexpr EventKey<> EVENT_REFRESH_WILD_STATUS{"EVENT_REFRESH_WILD_STATUS"};
inline constexpr EventKey<> EVENT_INIT_ALL_BTNS{"EVENT_INIT_ALL_BTNS"};
inline constexpr EventKey<DropScore> EVENT_REFRESH_DROP_SCORE{"EVENT_REFRESH_DROP_SCORE"};
inline constexpr EventKey<SingleBtn> EVENT_REFRESH_SINGLE_BTN{"EVENT_REFRESH_SINGLE_BTN"};
inline constexpr EventKey<DroppedCard> EVENT_IMMEDIATELY_DISCARD{"EVENT_IMMEDIATELY_DISCARD"};
inline constexpr EventKey<DroppedCard> EVENT_IMMEDIATELY_FINISH{"EVENT_IMMEDIATELY_FINISH"};
/// Ends the offline game.
inline constexpr EventKey<> EVENT_IMMEDIATELY_FINISH11{"EVENT_IMMEDIATELY_FINISH11"};
/// Every discard of the local player; it moves the offline game on.
inline constexpr EventKey<MyDiscard> EVENT_IMMEDIATELY_FINISH12{"EVENT_IMMEDIATELY_FINISH12"};
inline constexpr EventKey<> EVENT_REFRESH_SCORE_STATUS{"EVENT_REFRESH_SCORE_STATUS"};
/// One clock at a time.
inline constexpr EventKey<ClockStatus> EVENT_REFRESH_MUTEX_CLOCK_STATUS{"EVENT_REFRESH_MUTEX_CLOCK_STATUS"};
/// Clocks that run side by side.
inline constexpr EventKey<ClockStatus> EVENT_REFRESH_COEXIST_CLOCK_STATUS{"EVENT_REFRESH_COEXIST_CLOCK_STATUS"};
inline constexpr EventKey<DropStatus> EVENT_REFRESH_DROP_STATUS{"EVENT_REFRESH_DROP_STATUS"};

} // namespace RmConstant
} // namespace zq::rummy
