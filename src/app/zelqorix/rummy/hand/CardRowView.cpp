/*
 * Keeps the card views in line with a HandRow. rebuild matches the old views to the new places by
 * card value, creates the missing ones, removes the rest and hands over to follow, which sets
 * position, scale, depth and group. cards_ is indexed by HandRow::Id, so follow may only be given
 * a row with the places of the last rebuild.
 */
#include "app/zelqorix/rummy/hand/CardRowView.h"

#include "app/zelqorix/rummy/hand/Glide.h"
#include "app/zelqorix/rummy/hand/RmCard.h"

#include <algorithm>
#include <cmath>

namespace zq::rummy {
namespace {

/// Above every card that lies in a group.
constexpr int kLiftedZ = 10'000;

/// Takes the view of a card out of `views`; of twins, the one that stands in the row as the place would, nearest to it.
RmCard* takeView(std::vector<RmCard*>& views, const HandRow::Place& place) {
    // False sorts before true, so a view with the right value beats all others, then one with the
    // same selection that lies in a group, then the nearest. If the best has another value, no
    // view of this card is left.
    const auto view = std::ranges::min_element(views, {}, [&](const RmCard* candidate) {
        const bool leaving = candidate->getSelected() != place.selected || candidate->getLastGroupIndex() == 0;
        return std::tuple(candidate->getCardValue() != place.card, leaving,
                          std::abs(candidate->position().x - place.centre.x));
    });
    if (view == views.end() || (*view)->getCardValue() != place.card)
        return nullptr;
    RmCard* found = *view;
    views.erase(view);
    return found;
}

} // namespace

std::vector<CardRowView::Departure> CardRowView::rebuild(const HandRow& row, const std::optional<Entrance>& entrance) {
    // The width comes first because it shifts the children, and new cards are placed in the
    // resulting space.
    setWidthAboutCentre(container_, row.width());
    std::vector<RmCard*> former = std::exchange(cards_, {});
    float offset = 0;
    for (const HandRow::Place& place : row.places()) {
        RmCard* view = takeView(former, place);
        if (view) {
            view->refreshCard(place.card);
        } else {
            view = &container_.add<RmCard>(place.card);
            const Vec2 lift{offset, place.selected ? HandRow::kRaise : 0};
            view->setPosition(entrance ? container_.toLocal(entrance->world) + lift : place.centre);
            view->setScale(entrance ? entrance->scale : 1);
            // Only new cards advance the offset: with a step of 40 they start at 0, 40 and 80.
            offset += entrance ? entrance->step : 0;
        }
        cards_.push_back(view);
    }
    std::vector<Departure> departures;
    // What is left in `former` has no place in the new row; its standing is noted before the view
    // is removed.
    for (RmCard* view : former) {
        departures.push_back({view->getCardValue(), view->position(), view->scale().x});
        view->removeFromParent();
    }
    follow(row);
    return departures;
}

void CardRowView::follow(const HandRow& row) {
    setWidthAboutCentre(container_, row.width());
    for (HandRow::Id id = 0; id < cards_.size(); ++id) {
        const HandRow::Place& place = row.places()[id];
        const auto group = row.groupOf(id);
        const int groupNumber = group ? static_cast<int>(*group) + 1 : 0;

        RmCard& view = *cards_[id];
        // A glide still running would pull the card away from the place set below.
        view.stopAllActions();
        view.setSelected(place.selected);
        // Each card lies on its left neighbour.
        view.setZ(group ? std::max(0, static_cast<int>(place.centre.x)) : kLiftedZ);
        if (id == row.held()) {
            // getGroupIndex keeps the group where the held card was last laid out; only
            // setGroupIndex changes both.
            view.setLastGroupIndex(groupNumber);
            view.setPosition(place.centre);
            view.setScale(place.scale);
        } else {
            view.setGroupIndex(groupNumber);
            if (view.position() != place.centre || view.scale().x != place.scale)
                view.run(act::parallel({act::moveTo(kGlideSeconds, place.centre, Ease::Out),
                                        act::scaleTo(kGlideSeconds, place.scale, Ease::Out)}));
        }
    }
}

} // namespace zq::rummy
