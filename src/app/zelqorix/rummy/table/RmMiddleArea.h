#pragma once

#include "app/zelqorix/rummy/model/Cards.h"
#include "engine/scene/Node.h"

#include <map>

namespace zq {
struct PlayerOperationNotifyMsg;
}

namespace zq::rummy {

class RmCard;
class RmHandCardNode;

/// Which zones pulse.
struct ZoneMarkers {
    bool closedDeck = false;
    bool finishSlot = false;
    bool openDeck = false;
};

/// Where a seat's head stands, and where its card lands in the dealer draw.
struct SeatPoints {
    Vec2 headp;
    Vec2 delarCard;
};

/// The three card zones, the hand and the action bar, and every card that flies between them and the seats.
///
/// A move takes effect when its card leaves or lands. By then a later move may be known, so the hand and the open deck
/// always take up the latest news, never that of the move whose card has just landed.
class RmMiddleArea {
public:
    /// Builds on the table's layout, which must not outlive it.
    explicit RmMiddleArea(Node& layout);
    RmMiddleArea(const RmMiddleArea&) = delete;
    RmMiddleArea& operator=(const RmMiddleArea&) = delete;

    void placeSeats(int seatCount);
    /// For a screen seat of this table.
    [[nodiscard]] const SeatPoints& seatPoints(int seat) const { return posTable_.at(seat); }
    [[nodiscard]] bool isHandLaidOut() const;
    /// Runs `action` once the deal has laid the hand out, or at once when no deal is under way. The first of the deal
    /// is kept; clearing the table forgets it.
    void afterDeal(std::function<void()> action);

    /// Stops every card, and empties and hides the zones and the hand.
    void clear();
    void initCloseDeck();
    void initFinishSlot();
    void initOpenDeck();
    void showAutoSort();
    /// Lays the hand out as the server groups it.
    void regroupHand(const std::string& handLinkCards);

    /// Deals what the table record holds, cuts the wild card and lays the hand out; after a reconnect, all at once.
    void AnimationSendCard();
    void AnimationShinningZone(ZoneMarkers which = {});
    // These show a move of the seat in turn.
    void AnimationMoCard(const PlayerOperationNotifyMsg& msg);
    void AnimationChuCard(const PlayerOperationNotifyMsg& msg);
    void AnimationFinishCard(const PlayerOperationNotifyMsg& msg);
    /// One card for each seat. `announce` is told when a card has turned (true) and when the draw is over (false).
    void AnimationDelar(const PlayerOperationNotifyMsg& msg, const std::function<void(bool)>& announce);

private:
    using Flights = std::vector<Weak<Node>>;

    void AnimationWildCard();
    void finishDeal();
    void layDown(const PlayerOperationNotifyMsg& msg, const Node& zone, const std::function<void()>& landed);
    /// Notes the open deck and, on my turn, my groups, as they are after a move.
    void noteMove(const PlayerOperationNotifyMsg& msg);
    void layOutHand();
    /// When no card is on its way into the hand any more.
    void settleHand();
    void showOpenDeck();
    /// A tap on a card of the deal that has landed, before the hand takes it.
    void tapDealtCard(Node& flying, Vec2 landed, std::size_t place);

    Node& addFlyingCard(Flights& flights, Card card, Vec2 position, int z);
    /// Face down on the finish slot, from where the dealer hands the cards out.
    Node& addDealtCard(Card card, int z);
    void clearPreAnimation();

    Node& layout_;
    Node& panel_ = layout_.get("panelMidOperation");
    Node& closedDeck_ = panel_.get("closedDeck");
    Node& finishSlot_ = panel_.get("finishSlot");
    Node& openDeck_ = panel_.get("openDeck");
    Node& btnSort_ = panel_.get("btnSort");
    /// The wild card, the back of the closed deck, the finish card and the top of the open deck.
    RmCard& CardLZ;
    RmCard& CardBP;
    RmCard& CardXB;
    RmCard& CardQP;
    RmHandCardNode& hand_;

    std::map<int, SeatPoints> posTable_;
    /// The cards of the deal and of the dealer draw, and those of the players' moves.
    Flights animationNeedNode_;
    Flights movingCards_;
    Group latestOpenDeck_;
    /// What pulses, or will once the deal is over.
    ZoneMarkers markers_;
    bool dealing_ = false;
    /// My own draw, until its card has joined the hand.
    bool drawing_ = false;
    std::function<void()> afterDeal_;
};

} // namespace zq::rummy
