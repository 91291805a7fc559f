#pragma once

#include "app/zelqorix/common/baseLayer.h"

#include <array>
#include <span>

namespace zq::teenpatti {

/// The three cards of a seat, for one round, with the tag that lies across them. Its position is the hand's centre.
class TpHandCardNode : public baseLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_game/tp/csd/TpHandCardNode.csb";
    static constexpr std::size_t kCards = 3;
    /// For each card, whether it stands in for a wild card.
    using WildMarks = std::array<bool, kCards>;

    explicit TpHandCardNode(int posState);

    /// Without a position the hand hides.
    void initCardPos(std::optional<Vec2> pos, float scale = 1);
    /// Takes its place with the cards hidden, for the deal to show them one by one.
    void playInitCardAni(Vec2 pos, float scale = 1);
    /// Deals the cards from a world point; later seats wait for the earlier ones.
    void playSendCardsAmt(int posState, Vec2 oriPos);

    /// A card that is missing, 0 or unknown lies face down. A face is drawn once; later calls only tint it.
    void fillCards(std::span<const std::uint8_t> cardsData = {}, bool isGray = false, WildMarks isGuiTable = {});
    /// Turns the cards up, and then the local player's wild cards into jokers.
    void flip();
    void showMask();

    /// Each of the two tags replaces the other. An unknown hand type shows no tag.
    void showCardType(int cardType);
    void showOperation(std::string_view text, Color color);

    /// Counted from 0, left to right.
    [[nodiscard]] Node& card(std::size_t index) const { return *cards_.at(index).node; }

private:
    struct Card {
        Node* node = nullptr;
        /// As the layout has it.
        Vec2 position, scale;
        float rotation = 0;
        bool turned = false;
        bool drawn = false;
        bool becomesJoker = false;
    };

    void drawFace(Card& card, std::uint8_t value, bool marked) const;

    int posState_;
    std::array<Card, kCards> cards_;
};

} // namespace zq::teenpatti
