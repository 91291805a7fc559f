#pragma once

#include "app/zelqorix/common/baseLayer.h"
#include "app/zelqorix/rummy/hand/CardRowView.h"
#include "app/zelqorix/rummy/hand/RmCard.h"
#include "app/zelqorix/rummy/hand/StatusStrip.h"

namespace zq::rummy {

/// The local player's hand: cards are tapped to select them, and dragged to another group or onto the table.
/// Its points are in the space of its parent.
class RmHandCardNode : public baseLayer {
public:
    struct Params {
        /// The centre of the row.
        Vec2 posAdd;
        /// The closed deck, the finish slot and the open deck, each with the card that it shows.
        Weak<Node> ZoneBP;
        Weak<RmCard> CardBP;
        Weak<Node> ZoneXB;
        Weak<RmCard> CardXB;
        Weak<Node> ZoneQP;
        Weak<RmCard> CardQP;
    };

    explicit RmHandCardNode(Params params);

    /// Lays out the groups of the table record. That ends a drag and the selection.
    void initHandCards();
    void clearHandCards();
    /// `returned` is for a card that comes back from the finish slot.
    void insertCard(Card card, bool returned = false);

    /// Cards are on their way into the hand, dealt or drawn. What the player selects meanwhile stays selected when the
    /// hand is laid out with them (`layOutArrivals`), until `allArrived`.
    void awaitCards();
    void layOutArrivals();
    void allArrived();
    /// A dealt card, the `twin`th of its kind in the deal, was tapped before it joined the hand. True when it is now
    /// to be selected.
    bool tapArriving(Card card, std::size_t twin);
    /// Tells the action bar what is selected.
    void announceSelection() const;

    /// The groups as they were last laid out; a card that is being dragged is still among them.
    [[nodiscard]] const Groups& GroupData() const { return groupData_; }
    /// Where a drawn card flies to, and where a discarded one flies from.
    [[nodiscard]] Vec2 getAcceptPosition() const;
    [[nodiscard]] Vec2 getDiscardPosition() const;
    /// Where the card stood on screen, if the last layout took it out of the hand.
    [[nodiscard]] std::optional<CardRowView::Departure> departureOf(Card card) const;
    [[nodiscard]] static bool checkCanFinish(const Groups& groups);

private:
    void onCreate() override;

    void rebuild(Groups groups, const std::optional<CardRowView::Entrance>& entrance = {});
    [[nodiscard]] std::optional<CardRowView::Entrance> tableEntrance() const;
    [[nodiscard]] std::optional<CardRowView::Entrance> finishSlotEntrance() const;
    /// A card by its kind and the order of its twins in the groups, which survives a new layout.
    struct CardRef {
        Card card = 0;
        std::size_t twin = 0;
        bool operator==(const CardRef&) const = default;
    };

    void rebuild(Groups groups, const std::optional<CardRowView::Entrance>& entrance,
                 const std::vector<CardRef>& selected);
    [[nodiscard]] CardRef refOf(HandRow::Id id) const;
    void initContainerStatus();
    void swapGroups(std::size_t left);

    [[nodiscard]] bool claims(Vec2 world) const;
    void onCommonTouch(const Touch& touch);
    void onCommonTouchBegan(Vec2 world);
    void onCommonTouchMoved(Vec2 world);
    void onCommonTouchEnded(Vec2 world);
    void handleMoveExtral();
    void CardClick();
    /// The open deck or the finish slot, when it would take the held card from a finger at this point.
    [[nodiscard]] Node* zoneAt(Vec2 world) const;
    void highlight(const Node* zone);
    void dropOnOpenDeck(Card card);
    void dropOnFinishSlot(Card card);
    void takeBackFinishCard(Card card);

    Params params_;
    Node& ContainerCard = get("containerCard");
    Node& ContainerStatus = get("containerStatus");
    Node& zoneGlow_ = get("zoneGlow");
    CardRowView cards_{ContainerCard};
    StatusStrip strip_{ContainerStatus, get("TemplateStatus"), [this](std::size_t left) { swapGroups(left); }};

    Groups groupData_;
    HandRow row_;
    /// While cards are on their way: those that the player has selected since.
    std::optional<std::vector<CardRef>> arrivingSelection_;
    std::vector<CardRowView::Departure> departures_;
    /// Regrouping is the costly part of a drag, and is done on every second move.
    bool handleMoveExtralFlag_ = false;
};

} // namespace zq::rummy
