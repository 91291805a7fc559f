#pragma once

#include "app/zelqorix/rummy/model/Cards.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace zq::rummy {

/// Where the cards of a hand stand, which are selected, and how one is dragged among the others.
/// Points are measured from the row's lower left corner. The row grows and shrinks about its centre.
class HandRow {
public:
    static constexpr Size kCardSize{130, 175};
    static constexpr float kCardStep = 50;
    static constexpr float kGroupGap = 10;
    static constexpr float kRestLine = kCardSize.height / 2;
    static constexpr float kRaise = 40;
    /// As far as the decks, where a card is as small as they are.
    static constexpr float kHighestLift = 237;
    static constexpr float kDeckScale = 0.69f;

    struct Place {
        Card card = 0;
        Vec2 centre;
        float scale = 1;
        bool selected = false;
    };
    /// A card's index in `places`; it never changes.
    using Id = std::size_t;

    /// No group may be empty.
    explicit HandRow(const Groups& groups = {});

    [[nodiscard]] static float groupWidth(std::size_t cardCount);
    [[nodiscard]] float width() const;
    [[nodiscard]] const std::vector<Place>& places() const { return places_; }
    /// Counted from 0; none while the card is dragged outside every group.
    [[nodiscard]] std::optional<std::size_t> groupOf(Id id) const;

    // In the order on screen.
    [[nodiscard]] Groups groups() const;
    [[nodiscard]] std::vector<Id> selection() const;
    [[nodiscard]] Groups unselectedGroups() const;

    /// The card on top. What a raised card shows above the row does not count.
    [[nodiscard]] std::optional<Id> cardAt(Vec2 point) const;

    void select(Id id);
    void pickUp(Id id, Vec2 point);
    [[nodiscard]] std::optional<Id> held() const;
    /// The held card has not changed its group.
    [[nodiscard]] bool isTap() const { return grip_ && grip_->tap; }
    void dragTo(Vec2 point, bool mayLiftOut);
    /// Lets the group under the held card make room for it. True when the groups have changed.
    bool capture();
    /// Sets the held card down in its group; a tap toggles its selection.
    void putDown();
    /// The groups with the held card, which is outside them all, back among them.
    [[nodiscard]] Groups groupsWithHeldCard() const;

private:
    struct Grip {
        Id id;
        /// From the card's centre to the finger.
        Vec2 offset;
        /// Stands in for the card at either end of its group, which would otherwise follow it for ever.
        float anchorX;
        std::size_t homeGroup;
        bool tap = true;
    };

    [[nodiscard]] std::optional<std::size_t> capturingGroup() const;
    void moveHeldCardTo(std::optional<std::size_t> group);
    void layOut();

    std::vector<Place> places_;
    std::vector<std::vector<Id>> groups_;
    std::optional<Grip> grip_;
};

} // namespace zq::rummy
