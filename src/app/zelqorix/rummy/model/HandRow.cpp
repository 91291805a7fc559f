/*
 * Keeps a hand as a fixed list of placed cards plus groups of indices into it, so regrouping moves
 * indices and never the stored cards. A drag starts with pickUp, goes on with dragTo and capture,
 * and ends with putDown; all but the first need a grip. dragTo moves just the held card, capture
 * decides which group owns it, and layOut places the others around it. Emptied groups are erased,
 * because widths and hit ranges need at least one card.
 */
#include "app/zelqorix/rummy/model/HandRow.h"

#include <algorithm>
#include <ranges>

namespace zq::rummy {
namespace {

/// How far a group reaches from the centres of its outer cards. Neighbours overlap, so no card falls between them.
constexpr float kCaptureReach = HandRow::kCardSize.width / 2 + 6;

} // namespace

HandRow::HandRow(const Groups& groups) {
    for (const Group& group : groups) {
        groups_.emplace_back();
        for (const Card card : group) {
            groups_.back().push_back(places_.size());
            places_.push_back({.card = card});
        }
    }
    layOut();
}

float HandRow::groupWidth(std::size_t cardCount) {
    // Takes at least one card, since the subtraction is unsigned and zero would wrap. Three cards
    // give 130 + 2 * 50 = 230.
    return kCardSize.width + static_cast<float>(cardCount - 1) * kCardStep;
}

float HandRow::width() const {
    // Starts one gap short because the loop adds a gap after the last group too: groups of three
    // and one give -10 + 240 + 140 = 370.
    float width = groups_.empty() ? 0 : -kGroupGap;
    for (const auto& group : groups_)
        width += groupWidth(group.size()) + kGroupGap;
    return width;
}

std::optional<std::size_t> HandRow::groupOf(Id id) const {
    for (std::size_t index = 0; index < groups_.size(); ++index)
        if (std::ranges::count(groups_[index], id) > 0)
            return index;
    return std::nullopt;
}

Groups HandRow::groups() const {
    Groups groups;
    for (const auto& ids : groups_) {
        groups.emplace_back();
        for (const Id id : ids)
            groups.back().push_back(places_[id].card);
    }
    return groups;
}

std::vector<HandRow::Id> HandRow::selection() const {
    std::vector<Id> selection;
    for (const Id id : groups_ | std::views::join)
        if (places_[id].selected)
            selection.push_back(id);
    return selection;
}

Groups HandRow::unselectedGroups() const {
    Groups groups;
    for (const auto& ids : groups_) {
        Group group;
        for (const Id id : ids)
            if (!places_[id].selected)
                group.push_back(places_[id].card);
        if (!group.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<HandRow::Id> HandRow::cardAt(Vec2 point) const {
    // A raised card spans y 40 to 215, so without this test its upper 40 units would answer as
    // well.
    if (!Rect::of({width(), kCardSize.height}).contains(point))
        return std::nullopt;
    // Later cards overlap earlier ones, hence the reverse search: in a first group of three
    // resting cards, x = 120 lies on all of them and the third answers.
    for (const auto& ids : groups_)
        for (const Id id : ids | std::views::reverse)
            if (Rect::around(places_[id].centre, kCardSize).contains(point))
                return id;
    return std::nullopt;
}

void HandRow::select(Id id) {
    places_[id].selected = true;
    layOut();
}

void HandRow::pickUp(Id id, Vec2 point) {
    const Vec2 centre = places_[id].centre;
    // value() throws when the card is in no group. The offset lets the card follow the finger
    // without its centre jumping there.
    grip_ = Grip{.id = id, .offset = point - centre, .anchorX = centre.x, .homeGroup = groupOf(id).value()};
}

std::optional<HandRow::Id> HandRow::held() const {
    return grip_ ? std::optional(grip_->id) : std::nullopt;
}

void HandRow::dragTo(Vec2 point, bool mayLiftOut) {
    const Vec2 centre = point - grip_->offset;
    // With kRaise as the limit the centre stays at or below 127.5, under the 175 at which
    // capturingGroup lets go, so the card can then leave its group only sideways.
    const float lift = std::clamp(centre.y - kRestLine, 0.f, mayLiftOut ? kHighestLift : kRaise);
    Place& place = places_[grip_->id];
    place.centre = {centre.x, kRestLine + lift};
    // Shrinking starts above kRaise: a lift of 138.5 is halfway, (138.5 - 40) / 197 = 0.5, for a
    // scale of 0.845.
    place.scale = mix(1.f, kDeckScale, std::max(lift - kRaise, 0.f) / (kHighestLift - kRaise));
}

bool HandRow::capture() {
    const auto group = capturingGroup();
    // Also equal when both are empty and the card stays outside. Inside its own group the card may
    // still trade places, as layOut sorts by x, yet the result is false.
    if (group == groupOf(grip_->id)) {
        layOut();
        return false;
    }
    moveHeldCardTo(group);
    // The row has closed up, perhaps right under the card; waiting for the next move would make it flicker.
    if (const auto closer = group ? std::nullopt : capturingGroup())
        moveHeldCardTo(closer);
    return true;
}

std::optional<std::size_t> HandRow::capturingGroup() const {
    const Vec2 centre = places_[grip_->id].centre;
    if (centre.y >= kCardSize.height)
        return std::nullopt;
    const auto xOf = [this](Id id) { return id == grip_->id ? grip_->anchorX : places_[id].centre.x; };
    // At rest the facing cards of two groups have centres 140 apart and each reaches 71, so the
    // ranges overlap by 2 and the left group wins there.
    for (std::size_t index = 0; index < groups_.size(); ++index)
        if (centre.x > xOf(groups_[index].front()) - kCaptureReach &&
            centre.x < xOf(groups_[index].back()) + kCaptureReach)
            return index;
    return std::nullopt;
}

void HandRow::moveHeldCardTo(std::optional<std::size_t> group) {
    const float widthBefore = width();
    for (auto& ids : groups_)
        std::erase(ids, grip_->id);
    if (group)
        groups_[*group].push_back(grip_->id);
    // Must follow the push: removing an emptied group earlier would shift the indices and leave
    // `group` pointing at the wrong one.
    std::erase(groups_, std::vector<Id>{});

    for (Place& place : places_)
        place.selected = false;
    // The held card and its neighbours are still in the old coordinates when layOut sorts them, so
    // the shift has to come afterwards.
    layOut();
    // The row's left edge has moved; the finger has not.
    places_[grip_->id].centre.x += (width() - widthBefore) / 2;
    grip_->anchorX = places_[grip_->id].centre.x;
    grip_->tap = false;
}

void HandRow::putDown() {
    Place& place = places_[grip_->id];
    place.selected = grip_->tap && !place.selected;
    // Released before layOut, which skips a held card and would leave this one where the finger
    // let go.
    grip_.reset();
    layOut();
}

Groups HandRow::groupsWithHeldCard() const {
    Groups result = groups();
    const Card card = places_[grip_->id].card;
    // homeGroup dates from pickUp and that group may have vanished since, so a full row caps the
    // index at its last group.
    if (result.size() < kMaxGroups)
        result.push_back({card});
    else
        result[std::min(grip_->homeGroup, result.size() - 1)].push_back(card);
    return result;
}

void HandRow::layOut() {
    float left = 0;
    for (auto& ids : groups_) {
        if (grip_)
            std::ranges::stable_sort(ids, {}, [this](Id id) { return places_[id].centre.x; });
        float x = left + kCardSize.width / 2;
        for (const Id id : ids) {
            // Without a grip held() is empty and differs from every id, so each card is placed. A
            // held card is skipped but still advances x, which keeps a gap open for it.
            if (Place& place = places_[id]; id != held()) {
                place.centre = {x, kRestLine + (place.selected ? kRaise : 0)};
                place.scale = 1;
            }
            x += kCardStep;
        }
        left += groupWidth(ids.size()) + kGroupGap;
    }
}

} // namespace zq::rummy
