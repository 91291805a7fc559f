/*
 * Draws a card from the row that CardConfig gives for its byte, or the back if there is none.
 * refreshCard sets everything anew, while an event can renew just the wild mark.
 */
#include "app/zelqorix/rummy/hand/RmCard.h"

#include "app/network/eventObj.h"
#include "app/zelqorix/rummy/model/RmUtils.h"
#include "engine/ui/Sprite.h"

namespace zq::rummy {
namespace {

/// Hides the sprite when there is no frame.
void showFrame(Sprite& sprite, const std::string& frame) {
    sprite.setVisible(!frame.empty());
    if (!frame.empty())
        sprite.setImage(std::string(RmConstant::PokerResPath) + frame);
}

} // namespace

RmCard::RmCard(Card card) : baseLayer(RmConstant::csb("Card.csb")), cardValue_(card) {}

void RmCard::onCreate() {
    setAnchor({0.5f, 0.5f});
    refreshCard(cardValue_);
    // Which cards are wild can change while a card is on the table, without a new value for it.
    listen(*getResourceNode(), RmConstant::EVENT_REFRESH_WILD_STATUS, [this] { refreshWild(); });
}

void RmCard::refreshCard(Card card) {
    cardValue_ = card;
    // Callers that keep a selection must set it again, as CardRowView::follow does.
    isSelected_ = false;
    const auto row = RmConstant::CardConfig(card);
    back_.setVisible(!row);
    face_.setVisible(row.has_value());
    if (!row)
        return;
    showFrame(face_.get<Sprite>("value"), row->value);
    showFrame(face_.get<Sprite>("small"), row->small);
    showFrame(face_.get<Sprite>("big_normal"), row->big);
    showFrame(face_.get<Sprite>("big_JQKW"), row->big2);
    refreshWild();
}

// Flips both sides, so it relies on refreshCard having left exactly one of them visible.
void RmCard::TurnOver() {
    face_.setVisible(!face_.visible());
    back_.setVisible(!back_.visible());
}

// Lasts until refreshCard shows the frames again.
void RmCard::hideFigure() {
    face_.get("big_normal").setVisible(false);
    face_.get("big_JQKW").setVisible(false);
}

void RmCard::refreshWild() {
    const bool wild = RmUtils::getWildStatus(cardValue_);
    face_.get("wild").setVisible(wild);
    face_.setColor(wild ? RmConstant::WildColor.wild : RmConstant::WildColor.ordinary);
}

} // namespace zq::rummy
