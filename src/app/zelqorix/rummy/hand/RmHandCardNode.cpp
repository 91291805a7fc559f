/*
 * Shows the player's cards as a row of groups and turns touches on them into a selection, a
 * regrouping, a discard or an attempt to finish. New layouts go through rebuild(), which stores
 * the groups in both the table record and groupData_, replaces row_ and so ends any drag, and then
 * posts the selection and the score. A drag regroups only row_; where the finger lifts decides
 * which groups are laid out next. While cards are on their way, arrivingSelection_ remembers the
 * taps so that the next layout can select those cards again.
 */
#include "app/zelqorix/rummy/hand/RmHandCardNode.h"

#include "app/zelqorix/rummy/model/RmUtils.h"

#include <algorithm>

namespace zq::rummy {

using namespace RmConstant;

namespace {

/// Wider rows are shrunk to this, which keeps the ends of fourteen cards in six groups inside the felt's corners.
constexpr float kWidestRow = 1132;

void refreshRmGameData(const HandValue& hand) {
    RmGameData->PureSequenceCount = hand.counts.pureSequences;
    RmGameData->SequenceCount = hand.counts.sequences;
    RmGameData->SetCount = hand.counts.sets;
    RmGameData->RemainScore = hand.points;
}

// Card 0 hides the view; a view that is gone is skipped.
void showOnZone(const Weak<RmCard>& view, Card card) {
    if (view) {
        view->refreshCard(card);
        view->setVisible(card != 0);
    }
}

} // namespace

RmHandCardNode::RmHandCardNode(Params params) : baseLayer(csb("HandCards.csb")), params_(std::move(params)) {}

void RmHandCardNode::onCreate() {
    ContainerCard.setPosition(params_.posAdd);
    ContainerStatus.setPosition(params_.posAdd - Vec2{0, HandRow::kRestLine});
    // Once a card is held every point is inside, so that a release counts wherever it happens.
    ContainerCard.setHitTest([this](Vec2 world) { return row_.held() || claims(world); });
    ContainerCard.setSwallowTouches(false);
    ContainerCard.onTouch([this](const Touch& touch) { onCommonTouch(touch); });
}

void RmHandCardNode::initHandCards() {
    rebuild(RmGameData->GroupData, tableEntrance());
}

// Empties the display and the score fields, but leaves the groups in the table record, so
// initHandCards() would bring them back. With groupData_ empty, a finish card that is cancelled
// later is not put back into the hand.
void RmHandCardNode::clearHandCards() {
    arrivingSelection_.reset();
    groupData_.clear();
    row_ = HandRow();
    cards_.rebuild(row_, {});
    departures_.clear();
    strip_.show({}, {}, 0);
    highlight(nullptr);
    refreshRmGameData({});
}

void RmHandCardNode::insertCard(Card card, bool returned) {
    // dropOnFinishSlot() leaves the card in CardsData, so adding a returned one again would list
    // it twice.
    if (!returned)
        RmGameData->CardsData.push_back(card);
    addGroup(RmGameData->GroupData, {card});
    // tableEntrance() still sees the former groupData_ here, so the card enters beside the row as
    // it stood before.
    rebuild(RmGameData->GroupData, returned ? finishSlotEntrance() : tableEntrance());
}

void RmHandCardNode::awaitCards() {
    // A second call keeps what has been selected since the first.
    if (!arrivingSelection_)
        arrivingSelection_.emplace();
}

void RmHandCardNode::layOutArrivals() {
    // value_or() hands over a copy, which matters because rebuild() clears arrivingSelection_
    // before it reads the selected cards.
    rebuild(RmGameData->GroupData, tableEntrance(), arrivingSelection_.value_or(std::vector<CardRef>{}));
}

void RmHandCardNode::allArrived() {
    arrivingSelection_.reset();
}

bool RmHandCardNode::tapArriving(Card card, std::size_t twin) {
    if (!arrivingSelection_)
        return false;
    const CardRef ref{card, twin};
    // A second tap on the same card takes it out again, and the answer is then false.
    if (std::erase(*arrivingSelection_, ref) > 0)
        return false;
    arrivingSelection_->push_back(ref);
    return true;
}

Vec2 RmHandCardNode::getAcceptPosition() const {
    if (groupData_.empty())
        return params_.posAdd;
    const float halfCard = HandRow::kCardSize.width / 2;
    // Below six groups the card opens a group of its own, one gap past the right edge. With six it
    // joins the last group, so its centre lies one card step past that of the last card, which is
    // half a card inside the edge.
    const float beyond = groupData_.size() < kMaxGroups ? HandRow::kGroupGap + halfCard : HandRow::kCardStep - halfCard;
    return params_.posAdd + Vec2{row_.width() / 2 + beyond, 0};
}

Vec2 RmHandCardNode::getDiscardPosition() const {
    const auto selection = row_.selection();
    // Places are measured from the left end of the row and posAdd is its centre, hence the half
    // width. Without a selection the middle of the row is used.
    const float x = selection.empty() ? 0 : row_.places()[selection.front()].centre.x - row_.width() / 2;
    return params_.posAdd + Vec2{x, HandRow::kRaise};
}

// Holds only until the next layout, which replaces departures_. Of two equal cards the first is
// found.
std::optional<CardRowView::Departure> RmHandCardNode::departureOf(Card card) const {
    const auto found = std::ranges::find(departures_, card, &CardRowView::Departure::card);
    return found != departures_.end() ? std::optional(*found) : std::nullopt;
}

bool RmHandCardNode::checkCanFinish(const Groups& groups) {
    return RmUtils::melds().evaluate(groups).points == 0;
}

void RmHandCardNode::rebuild(Groups groups, const std::optional<CardRowView::Entrance>& entrance) {
    rebuild(std::move(groups), entrance, {});
}

// Takes the groups by value, so that callers can pass the record's groups or groupData_ itself,
// both of which are overwritten here. Cards in `selected` that are no longer in the row are
// dropped.
void RmHandCardNode::rebuild(Groups groups, const std::optional<CardRowView::Entrance>& entrance,
                             const std::vector<CardRef>& selected) {
    // addGroup() compares the number of groups with kMaxGroups, so an empty one would use up a
    // slot.
    std::erase(groups, Group{});
    RmGameData->GroupData = groupData_ = std::move(groups);
    row_ = HandRow(groupData_);
    // Cleared rather than reset: the hand is still waiting for cards, and the loop below enters
    // those that it finds again.
    if (arrivingSelection_)
        arrivingSelection_->clear();
    for (const CardRef& ref : selected) {
        std::size_t twin = 0;
        for (HandRow::Id id = 0; id < row_.places().size(); ++id) {
            // The counter moves on only at equal cards. For twin 1 the first match compares 0 and
            // is passed over, and the second is selected.
            if (row_.places()[id].card == ref.card && twin++ == ref.twin) {
                row_.select(id);
                if (arrivingSelection_)
                    arrivingSelection_->push_back(ref);
                break;
            }
        }
    }

    // As the row stood, in the space of the hand's parent.
    const Transform shown = parent() ? parent()->worldTransform().inverse() * ContainerCard.worldTransform()
                                     : ContainerCard.worldTransform();
    // This width and the transform above describe the old layout, so they must be read before the
    // scale and the cards change.
    const float formerWidth = ContainerCard.size().width;
    // A row 1415 wide gets 1132 / 1415 = 0.8. One of 1000 gets 1132 / 1132 = 1, so narrow rows are
    // never enlarged.
    const float fit = kWidestRow / std::max(row_.width(), kWidestRow);
    ContainerCard.setScale(fit);
    ContainerStatus.setScale(fit);
    departures_ = cards_.rebuild(row_, entrance);
    // The row has grown or shrunk about its centre since.
    const Vec2 growth{(row_.width() - formerWidth) / 2, 0};
    // If the row went from 1000 to 900 wide, growth is -50 and subtracting it moves x by +50, back
    // to where the card stood under the old transform.
    for (CardRowView::Departure& card : departures_) {
        card.position = shown.apply(card.position - growth);
        card.scale *= shown.a;
    }
    highlight(nullptr);
    announceSelection();
    initContainerStatus();
}

std::optional<CardRowView::Entrance> RmHandCardNode::tableEntrance() const {
    if (!groupData_.empty())
        return CardRowView::Entrance{.world = toWorld(getAcceptPosition())};
    if (RmGameData->isReconnect)
        return std::nullopt;
    // The deal leaves the cards in one fan, from which they part into their groups.
    constexpr std::size_t kCardsLeftOfCentre = kHandSize / 2;
    // With thirteen cards, 13 / 2 = 6 lie left of the centre, so the first starts six steps to the
    // left and the seventh in the middle.
    return CardRowView::Entrance{.world = toWorld(params_.posAdd - Vec2{kCardsLeftOfCentre * HandRow::kCardStep, 0}),
                                 .step = HandRow::kCardStep};
}

std::optional<CardRowView::Entrance> RmHandCardNode::finishSlotEntrance() const {
    if (!params_.ZoneXB)
        return std::nullopt;
    return CardRowView::Entrance{.world = params_.ZoneXB->worldBox().center(), .scale = HandRow::kDeckScale};
}

// Counts the equal cards before this one: the second of two twins gets 1. rebuild() counts the
// same way to find the card again.
RmHandCardNode::CardRef RmHandCardNode::refOf(HandRow::Id id) const {
    const auto& places = row_.places();
    const Card card = places[id].card;
    return {card, static_cast<std::size_t>(
                      std::count_if(places.begin(), places.begin() + static_cast<long>(id),
                                    [card](const HandRow::Place& place) { return place.card == card; }))};
}

void RmHandCardNode::initContainerStatus() {
    // Taken from row_ and not from groupData_, so that the labels and the score follow a drag that
    // is not finished.
    const Groups groups = row_.groups();
    const HandValue value = RmUtils::melds().evaluate(groups);
    strip_.show(groups, value, row_.width());
    // The record is filled before the event goes out, so that a listener finds the new counts
    // there.
    refreshRmGameData(value);
    postEvent(EVENT_REFRESH_SCORE_STATUS);
}

void RmHandCardNode::announceSelection() const {
    SingleBtn update{.pType = BtnUpdate::Selection, .pRemainGroup = row_.unselectedGroups()};
    for (const HandRow::Id id : row_.selection())
        update.pSelectedCards.push_back(row_.places()[id].card);
    postEvent(EVENT_REFRESH_SINGLE_BTN, update);

    // One selected card is a possible finish card. A second event then tells whether the other
    // cards, without it, come to zero points.
    if (update.pSelectedCards.size() == 1 && RmGameData->CurState != STATE_DECLARE) {
        update.pType = BtnUpdate::Finish;
        update.pCanFinish = checkCanFinish(update.pRemainGroup);
        postEvent(EVENT_REFRESH_SINGLE_BTN, update);
    }
}

void RmHandCardNode::swapGroups(std::size_t left) {
    Groups& groups = RmGameData->GroupData;
    // The test for empty comes first because size() - 1 would wrap around. An index of -1 turned
    // unsigned is refused here as well.
    if (groups.empty() || left >= groups.size() - 1)
        return;
    std::swap(groups[left], groups[left + 1]);
    initHandCards();
}

bool RmHandCardNode::claims(Vec2 world) const {
    return RmGameData && RmGameData->CurState != STATE_WAIT && RmGameData->CurState != STATE_DROPED &&
           row_.cardAt(ContainerCard.toLocal(world));
}

void RmHandCardNode::onCommonTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        onCommonTouchBegan(touch.position);
    } else if (!row_.held()) {
        // The hand was laid out anew under the finger.
    } else if (touch.phase == TouchPhase::Moved) {
        onCommonTouchMoved(touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
        onCommonTouchEnded(touch.position);
    } else {
        // Other phases, such as a cancelled touch, restore the last layout, which the drag has not
        // changed.
        rebuild(groupData_);
    }
}

void RmHandCardNode::onCommonTouchBegan(Vec2 world) {
    const Vec2 point = ContainerCard.toLocal(world);
    if (const auto id = row_.cardAt(point))
        row_.pickUp(*id, point);
}

void RmHandCardNode::onCommonTouchMoved(Vec2 world) {
    row_.dragTo(ContainerCard.toLocal(world), RmGameData->CurState == STATE_CHU);
    handleMoveExtralFlag_ = !handleMoveExtralFlag_;
    if (handleMoveExtralFlag_)
        handleMoveExtral();
    // Done on every move, also on those that skip the regrouping, so that the card stays under the
    // finger.
    cards_.follow(row_);
    highlight(zoneAt(world));
}

void RmHandCardNode::handleMoveExtral() {
    if (!row_.capture())
        return;
    // That has cleared the selection.
    if (arrivingSelection_)
        arrivingSelection_->clear();
    initContainerStatus();
}

void RmHandCardNode::onCommonTouchEnded(Vec2 world) {
    // The last move of a quick flick may have been one of those that are skipped.
    handleMoveExtral();
    // Needs a held card, which onCommonTouch() has checked. The card is read now because the
    // layouts below replace row_.
    const HandRow::Id held = *row_.held();
    const Card card = row_.places()[held].card;

    // The order decides: a tap selects, a card inside a group stays there, and one outside any
    // zone goes back into the hand. zoneAt() returns only the open deck or the finish slot, so the
    // last branch is the slot.
    if (row_.isTap()) {
        CardClick();
    } else if (row_.groupOf(held)) {
        rebuild(row_.groups());
    } else if (const Node* zone = zoneAt(world); !zone) {
        rebuild(row_.groupsWithHeldCard());
    } else if (zone == params_.ZoneQP.get()) {
        dropOnOpenDeck(card);
    } else {
        dropOnFinishSlot(card);
    }
}

void RmHandCardNode::CardClick() {
    RmUtils::playEffect(SelectCard);
    // The id has to be read before putDown() lets go of the card, and its selected flag after it.
    const HandRow::Id id = *row_.held();
    row_.putDown();
    if (arrivingSelection_) {
        const CardRef ref = refOf(id);
        std::erase(*arrivingSelection_, ref);
        if (row_.places()[id].selected)
            arrivingSelection_->push_back(ref);
    }
    cards_.follow(row_);
    announceSelection();
}

Node* RmHandCardNode::zoneAt(Vec2 world) const {
    // The state lags behind the hand while a draw or a discard is under way, so count the cards as well.
    const bool hasSpareCard = row_.places().size() + (RmGameData->DeclareCard != 0) > kHandSize;
    if (RmGameData->CurState != STATE_CHU || !hasSpareCard || row_.groupOf(*row_.held()))
        return nullptr;
    for (Node* zone : {params_.ZoneQP.get(), params_.ZoneXB.get()})
        if (zone && zone->bounds().contains(zone->toLocal(world)))
            return zone;
    return nullptr;
}

void RmHandCardNode::highlight(const Node* zone) {
    zoneGlow_.setVisible(zone != nullptr);
    if (zone)
        zoneGlow_.setPosition(toLocal(zone->worldBox().center()));
}

void RmHandCardNode::dropOnOpenDeck(Card card) {
    // Comes first because it takes the card out of groupData_, which the event carries, and
    // records its place for departureOf().
    rebuild(row_.groups());
    showOnZone(params_.CardQP, card);
    postEvent(EVENT_IMMEDIATELY_DISCARD, {.pCardValue = card, .pRemainGroup = groupData_});
}

void RmHandCardNode::dropOnFinishSlot(Card card) {
    Groups groups = row_.groups();
    // The slot holds one card; one whose finish was never answered makes way.
    if (const Card former = std::exchange(RmGameData->DeclareCard, card))
        addGroup(groups, {former});
    rebuild(std::move(groups), finishSlotEntrance());
    showOnZone(params_.CardXB, card);
    postEvent(EVENT_IMMEDIATELY_FINISH,
              {.pCardValue = card,
               .pRemainGroup = groupData_,
               .pCanFinish = checkCanFinish(groupData_),
               .pCancelFunc = ContainerCard.guard([this](Card returned) { takeBackFinishCard(returned); })});
}

void RmHandCardNode::takeBackFinishCard(Card card) {
    // A late cancel for a card that another has since replaced in the slot is ignored.
    if (RmGameData->DeclareCard != card)
        return;
    RmGameData->DeclareCard = 0;
    showOnZone(params_.CardXB, 0);
    // When the turn ran out while the question was open, the table has already settled what the hand holds.
    if (RmGameData->CurState == STATE_CHU && !groupData_.empty())
        insertCard(card, true);
}

} // namespace zq::rummy
