#pragma once

#include "app/zelqorix/common/baseLayer.h"
#include "app/zelqorix/rummy/model/Cards.h"

namespace zq::rummy {

/// One playing card, centred on its position. A byte that is no card shows the back.
class RmCard : public baseLayer {
public:
    explicit RmCard(Card card = 0);

    /// Also clears the selection.
    void refreshCard(Card card = 0);
    void TurnOver();
    /// For a card that stays covered, so that no sliver of its figure shows beside the next one.
    void hideFigure();

    [[nodiscard]] Node& getFace() const { return face_; }
    [[nodiscard]] Card getCardValue() const { return cardValue_; }

    // The card's place in the hand. Groups count from 1.

    /// Where it was last laid out.
    [[nodiscard]] int getGroupIndex() const { return groupIndex_; }
    void setGroupIndex(int group) { groupIndex_ = lastGroupIndex_ = group; }
    /// What holds it during a drag; 0 for no group.
    [[nodiscard]] int getLastGroupIndex() const { return lastGroupIndex_; }
    void setLastGroupIndex(int group) { lastGroupIndex_ = group; }
    [[nodiscard]] bool getSelected() const { return isSelected_; }
    void setSelected(bool selected) { isSelected_ = selected; }

private:
    void onCreate() override;
    void refreshWild();

    Node& back_ = get("back");
    Node& face_ = get("face");
    Card cardValue_;
    int groupIndex_ = 0;
    int lastGroupIndex_ = 0;
    bool isSelected_ = false;
};

} // namespace zq::rummy
