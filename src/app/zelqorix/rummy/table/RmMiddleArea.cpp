/*
 * Draws the middle of the table and animates the cards that cross it: the deal, the wild card,
 * draws, discards, the finish card and the dealer draw. Four fixed cards sit in the zones and are
 * only shown or hidden, while a card in motion is a temporary clone kept weakly in one of two
 * lists, so that it can be swept away at any moment. A move notes its news in latestOpenDeck_ and
 * RmGameData->CloudGroup, and the callbacks at the end of a flight read them back. While dealing_
 * is set, the hand's layout and the pulsing zones are held back, and finishDeal() catches up on
 * both.
 */
#include "app/zelqorix/rummy/table/RmMiddleArea.h"

#include "app/msg/TableMsgs.h"
#include "app/zelqorix/common/KwUtils.h"
#include "app/zelqorix/rummy/hand/RmButtonsLayer.h"
#include "app/zelqorix/rummy/hand/RmHandCardNode.h"
#include "app/zelqorix/rummy/model/RmUtils.h"

#include <fmt/format.h>

namespace zq::rummy {

using namespace RmConstant;

namespace {

constexpr float kZoneScale = HandRow::kDeckScale;
constexpr float kSeatScale = 0.5f;
constexpr int kTopZ = 100;
// A dealt card flies at kTopZ - place and drops to kLandedZ + place when it lands. With 13 cards
// that is 99 to 87 in the air and 61 to 73 on the felt, so landed cards lie below the flying ones.
constexpr int kLandedZ = 60;

/// The wild card sticks out from under the closed deck, by these shares of its size.
constexpr Vec2 kWildShift{-0.35f, 0.06f};
constexpr float kWildRotation = -25;

constexpr double kPauseSeconds = 0.1;
constexpr double kFlightSeconds = 0.3;

// In the deck's own units: a deck of 100 by 140 gives a shift of (-35, 8.4).
Vec2 wildShift(const Node& deck) {
    return {deck.size().width * kWildShift.x, deck.size().height * kWildShift.y};
}

// The card is a child of its zone, so hiding the zone hides it too, whatever its own visibility
// says.
RmCard& addZoneCard(Node& zone, int z) {
    RmCard& card = zone.addChild(create<RmCard>(), z);
    card.setPosition(zone.size().center());
    card.setScale(kZoneScale);
    card.setVisible(false);
    return card;
}

// Without a value the card shows its back, as the closed deck does, and the finish slot during a
// deal.
void showCard(RmCard& view, Card card = 0) {
    view.refreshCard(card);
    view.setVisible(true);
}

void hideCard(RmCard& view) {
    view.refreshCard();
    view.setVisible(false);
}

// The list is emptied before the first node goes, and cards that have already removed themselves
// are skipped through their weak references.
void removeAll(std::vector<Weak<Node>>& nodes) {
    for (const Weak<Node>& node : std::exchange(nodes, {}))
        if (node)
            node->removeFromParent();
}

// The action keeps only a view of the name, so the characters must outlive it; the callers here
// pass constants.
Action sound(std::string_view effect) {
    return act::call([effect] { RmUtils::playEffect(effect); });
}

Action fly(double seconds, Vec2 to, float scale) {
    return act::parallel({act::moveTo(seconds, to, Ease::SineInOut), act::scaleTo(seconds, scale, Ease::SineInOut)});
}

/// What is no card has only a back to show.
void turnOver(Node& flying) {
    // Needs the child that addFlyingCard() names "card".
    if (auto& view = flying.get<RmCard>("card"); isCard(view.getCardValue()))
        view.TurnOver();
}

/// The first half of turning a flying card: it narrows to its edge, and its sides change places.
Action narrow(Node& flying, double seconds, float scale) {
    // Only the width shrinks to 0, so the sides change places while nothing of the card can be
    // seen. The reference to the node holds because the callers run this action on that same node.
    return {act::scaleTo(seconds, {0, scale}, Ease::SineIn), act::call([&flying] { turnOver(flying); })};
}

Action widen(double seconds, float scale) {
    return act::scaleTo(seconds, scale, Ease::SineOut);
}

// Stops the running pulse first, so that repeated calls do not stack several on one marker.
void pulse(Node& zone, bool on) {
    Node& marker = zone.get("statusFlag");
    marker.stopAllActions();
    marker.setScale(1);
    marker.setVisible(on);
    // At t = 0.5 the marker has scale 1.1 and opacity 191, and at t = 1 it has 1.2 and 0. It has
    // faded out when the loop starts over, so the jump back to the small size does not show.
    const auto spread = [](Node& node, float t) {
        node.setScale(mix(1.f, 1.2f, t));
        node.setOpacity(static_cast<int>(255 * (1 - t * t)));
    };
    if (on)
        marker.run(act::forever(act::tween(0.7, spread)));
}

} // namespace

// Members are initialised in the order of their declaration: the panels by their defaults, then
// the four zone cards, then the hand, which is given both. Moving hand_ up in the class would hand
// it references that are not bound yet.
RmMiddleArea::RmMiddleArea(Node& layout)
    : layout_(layout),
      CardLZ(addZoneCard(closedDeck_, kTopZ - 1)),
      CardBP(addZoneCard(closedDeck_, kTopZ)),
      CardXB(addZoneCard(finishSlot_, kTopZ)),
      CardQP(addZoneCard(openDeck_, kTopZ)),
      hand_(panel_.addChild(
          create<RmHandCardNode>(RmHandCardNode::Params{panel_.get("handCardsPos").position(), closedDeck_, CardBP,
                                                        finishSlot_, CardXB, openDeck_, CardQP}),
          1)) {
    CardLZ.setName("CardLZ");
    CardBP.setName("CardBP");
    CardXB.setName("CardXB");
    CardQP.setName("CardQP");
    CardLZ.setPosition(CardLZ.position() + wildShift(closedDeck_));
    CardLZ.setRotation(kWildRotation);
    RmGameData->HandCards = hand_;
    panel_.add<RmButtonsLayer>(panel_.get("operationPos").position());
    showAutoSort();
}

// Fills every seat up to MAX_PLAYER_NUM, whatever the count, so that seatPoints() finds each of
// them; before this call its at() throws. With two players, seat 2 reads "player_opposite" and
// "Delar_opposite" instead of the points numbered 2.
void RmMiddleArea::placeSeats(int seatCount) {
    const Node& points = layout_.get("playerPos");
    for (int seat = 1; seat <= MAX_PLAYER_NUM; ++seat) {
        // Two players face each other.
        const std::string place = seatCount == 2 && seat == 2 ? "opposite" : fmt::to_string(seat);
        posTable_[seat] = {points.get("player_" + place).position(), points.get("Delar_" + place).position()};
    }
}

bool RmMiddleArea::isHandLaidOut() const {
    return !hand_.GroupData().empty();
}

void RmMiddleArea::afterDeal(std::function<void()> action) {
    if (!dealing_)
        action();
    else if (!afterDeal_)
        afterDeal_ = std::move(action);
}

void RmMiddleArea::clear() {
    clearPreAnimation();
    afterDeal_ = nullptr;
    removeAll(movingCards_);
    // The callback that would have reset this went with the moving card, so it has to be done
    // here; otherwise settleHand() would keep waiting for a card that never lands.
    drawing_ = false;
    panel_.setVisible(false);
    btnSort_.setVisible(false);
    // Also forgets the noted markers, so that the next finishDeal() does not bring back an old
    // pulse.
    AnimationShinningZone();
    initCloseDeck();
    initFinishSlot();
    initOpenDeck();
    hand_.clearHandCards();
}

void RmMiddleArea::initCloseDeck() {
    hideCard(CardLZ);
    hideCard(CardBP);
}

void RmMiddleArea::initFinishSlot() {
    hideCard(CardXB);
}

void RmMiddleArea::initOpenDeck() {
    hideCard(CardQP);
}

void RmMiddleArea::showAutoSort() {
    btnSort_.get("statusFlag").setVisible(RmGameData->AutoSort);
}

// During a deal this only stores the groups, and finishDeal() lays them out.
void RmMiddleArea::regroupHand(const std::string& handLinkCards) {
    RmGameData->CloudGroup = handLinkCards;
    layOutHand();
}

void RmMiddleArea::AnimationSendCard() {
    clear();
    panel_.setVisible(true);
    finishSlot_.setVisible(true);
    // The starting point for the open deck; moves that arrive during the deal replace it through
    // noteMove().
    latestOpenDeck_ = RmGameData->HistoryCards;
    const Group& cards = RmGameData->CardsData;
    if (RmGameData->isReconnect || cards.empty())
        return AnimationWildCard();

    // From here until clearPreAnimation(), moves are noted but the hand is not laid out.
    dealing_ = true;
    hand_.awaitCards();
    showCard(CardXB);
    RmUtils::playEffect(SendCards);
    const Vec2 hand = panel_.get("handCardsPos").position();
    const int count = static_cast<int>(cards.size());
    for (int place = 1; place <= count; ++place) {
        // Centres the row by whole steps: of 13 cards, place 1 lies at -6 steps, place 7 at 0 and
        // place 13 at +6. An even count leans right by one: 14 cards run from -6 to +7.
        const Vec2 offset{static_cast<float>(place - (count + 1) / 2) * HandRow::kCardStep, 0};
        Node& card = addDealtCard(cards[place - 1], kTopZ - place);
        // Each card starts 0.1 s after the one before and takes 0.6 s, so the thirteenth starts at
        // 1.2 s and is face up at 1.8 s.
        card.run({act::delay(0.1 * (place - 1)), fly(kFlightSeconds, hand + offset, 1),
                  act::call([&card, place] { card.setZ(kLandedZ + place); }), narrow(card, 0.1, 1), widen(0.2, 1),
                  act::call([this, &card, landed = hand + offset, place, last = place == count] {
                      // Set only now, so a card takes no tap until it lies face up in its place.
                      card.onClick([this, &card, landed, place] {
                          tapDealtCard(card, landed, static_cast<std::size_t>(place - 1));
                      });
                      // The flights are equally long, so the last card to start is also the last
                      // to land.
                      if (last)
                          AnimationWildCard();
                  })});
    }
}

void RmMiddleArea::AnimationWildCard() {
    initFinishSlot();
    RmGameData->WildCheck = true;
    closedDeck_.setVisible(true);
    openDeck_.setVisible(true);
    // After a reconnect nothing flies: the zones are filled directly, with the declared card back
    // in the finish slot if there is one.
    if (RmGameData->isReconnect) {
        showCard(CardLZ, RmGameData->WildValue);
        showOpenDeck();
        if (RmGameData->DeclareCard != 0)
            showCard(CardXB, RmGameData->DeclareCard);
        return finishDeal();
    }

    // Three flights in a row, timed by their delays: the first open card until 0.4 s, the wild
    // card from 0.4 to 0.7 s, and the closed deck from 0.7 to 0.9 s, which ends the deal. The
    // first two clones are only hidden when they arrive; finishDeal() removes them.
    Node& first = addDealtCard(RmGameData->FirstCard, kTopZ);
    first.run({fly(0.2, openDeck_.position(), kZoneScale), narrow(first, 0.1, kZoneScale), widen(0.1, kZoneScale),
               act::hide(), sound(ShowWild), act::call([this] {
                   // A quick player may have covered it by now.
                   if (!CardQP.visible())
                       showCard(CardQP, RmGameData->FirstCard);
               })});

    addFlyingCard(animationNeedNode_, RmGameData->WildValue, finishSlot_.position(), kTopZ - 1)
        .run({act::delay(0.4), fly(0.2, closedDeck_.position() + wildShift(closedDeck_), kZoneScale),
              act::rotateTo(0.1, kWildRotation), act::hide(), sound(ShowWild), act::call([this] {
                  showCard(CardLZ, RmGameData->WildValue);
                  postEvent(EVENT_REFRESH_WILD_STATUS);
              })});

    addFlyingCard(animationNeedNode_, 0, finishSlot_.position(), kTopZ - 2)
        .run({act::delay(0.7), fly(0.2, closedDeck_.position(), kZoneScale), act::call([this] { finishDeal(); })});
}

// The order matters. The real deck back appears before its flying clone goes, and
// clearPreAnimation() must reset dealing_ before the hand is laid out and the zones pulse, since
// both are held back while it is set.
void RmMiddleArea::finishDeal() {
    showCard(CardBP);
    clearPreAnimation();
    layOutHand();
    btnSort_.setVisible(true);
    AnimationShinningZone(markers_);
    // Taken out of the member before it runs, so the action may itself call clear() or
    // afterDeal(). It runs before settleHand(): if it starts a draw of mine, drawing_ keeps the
    // hand waiting for that card.
    if (const auto action = std::exchange(afterDeal_, nullptr))
        action();
    settleHand();
}

void RmMiddleArea::tapDealtCard(Node& flying, Vec2 landed, std::size_t place) {
    const Group& cards = RmGameData->CardsData;
    if (place >= cards.size())
        return;
    RmUtils::playEffect(SelectCard);
    const Card card = cards[place];
    // Counts the equal cards before this place, to tell doubles apart: if places 0 and 2 hold the
    // same value, a tap on place 2 gives 1.
    const auto twin =
        static_cast<std::size_t>(std::count(cards.begin(), cards.begin() + static_cast<long>(place), card));
    const bool selected = hand_.tapArriving(card, twin);
    // Reckoned from the landing spot, not from where the card is now, so repeated taps do not make
    // it drift.
    flying.setPosition(landed + Vec2{0, selected ? HandRow::kRaise : 0});
}

void RmMiddleArea::AnimationShinningZone(ZoneMarkers which) {
    markers_ = which;
    // The decks take no tap before the hand is laid out, so they do not ask for one either.
    if (dealing_)
        which = {};
    pulse(closedDeck_, which.closedDeck);
    pulse(finishSlot_, which.finishSlot);
    pulse(openDeck_, which.openDeck);
}

void RmMiddleArea::AnimationMoCard(const PlayerOperationNotifyMsg& msg) {
    const bool mine = RmUtils::isMyTurn();
    const bool fromOpenDeck = msg.chi_flag == 1;
    RmUtils::playEffect(MoCard);
    // The open deck gives up its card at once, so the one below shows while the taken card is
    // still flying.
    if (fromOpenDeck) {
        noteMove(msg);
        showOpenDeck();
    }

    const Node& deck = fromOpenDeck ? openDeck_ : closedDeck_;
    // An opponent's card from the closed deck flies as 0 and shows only its back; one from the
    // open deck has been seen by everybody.
    Node& card = addFlyingCard(movingCards_, mine || fromOpenDeck ? msg.target_card : 0, deck.position(), kTopZ);
    if (!mine) {
        const Vec2 head = seatPoints(RmGameData->curOptPosState).headp;
        card.run(
            {act::delay(kPauseSeconds), fly(kFlightSeconds, head, kSeatScale), act::fadeOut(0.1), act::removeSelf()});
        return;
    }
    postEvent(EVENT_REFRESH_SINGLE_BTN, {.pType = BtnUpdate::Drop, .pStatus = false});
    // noteMove() has not run for a draw from the closed deck, so the groups are stored here.
    RmGameData->CloudGroup = msg.handLinkCards;
    // Keeps settleHand() from calling the hand complete while this card is in the air, for
    // instance when the deal ends meanwhile.
    drawing_ = true;
    hand_.awaitCards();
    // The hand's own card takes over on this spot, so fading would only make it blink.
    card.run({act::delay(kPauseSeconds), fly(kFlightSeconds, hand_.getAcceptPosition(), 1), act::delay(0.1),
              act::call([this] {
                  // Must come before settleHand(), which does nothing while it is set.
                  drawing_ = false;
                  layOutHand();
                  settleHand();
              }),
              act::removeSelf()});
}

void RmMiddleArea::AnimationChuCard(const PlayerOperationNotifyMsg& msg) {
    layDown(msg, openDeck_, [this] { showOpenDeck(); });
}

void RmMiddleArea::AnimationFinishCard(const PlayerOperationNotifyMsg& msg) {
    // The card's value is copied, since this runs after the message has been handled.
    layDown(msg, finishSlot_, [this, card = msg.target_card] {
        RmGameData->HistoryCards = latestOpenDeck_;
        showCard(CardXB, card);
    });
}

void RmMiddleArea::layDown(const PlayerOperationNotifyMsg& msg, const Node& zone, const std::function<void()>& landed) {
    // Read once and carried into the callback, as the turn may have moved on before the card
    // leaves.
    const bool mine = RmUtils::isMyTurn();
    noteMove(msg);
    // No flight for such a move: the hand closes up and the zone takes the card at once.
    if (mine && msg.unused5 == 1) {
        // It was dragged there.
        layOutHand();
        RmUtils::playEffect(ChuCard);
        return landed();
    }

    const Vec2 from = mine ? hand_.getDiscardPosition() : seatPoints(RmGameData->curOptPosState).headp;
    Node& card = addFlyingCard(movingCards_, msg.target_card, from, kTopZ);
    card.setScale(mine ? 1 : kSeatScale);
    // My card stays in the hand until it leaves it, from where it stands there.
    card.setVisible(!mine);
    const auto leave = [this, &card, mine, value = msg.target_card] {
        if (!mine)
            return;
        // The new layout takes the card out of the hand, and departureOf() is asked after it.
        // Without an answer, the card leaves from getDiscardPosition(), where it was put above.
        layOutHand();
        if (const auto place = hand_.departureOf(value)) {
            card.setPosition(place->position);
            card.setScale(place->scale);
        }
        card.setVisible(true);
    };
    card.run({act::delay(kPauseSeconds), act::call(leave), fly(kFlightSeconds, zone.position(), kZoneScale),
              sound(ChuCard), act::call(landed), act::removeSelf()});
}

void RmMiddleArea::AnimationDelar(const PlayerOperationNotifyMsg& msg, const std::function<void(bool)>& announce) {
    // Pairs table positions with cards by index. Positions without a player are skipped, and a
    // missing card counts as 0. The map sorts by seat, which makes its last entry the one that
    // starts latest.
    std::map<int, Card> cardBySeat;
    for (std::size_t index = 0; index < msg.singleNumList.size(); ++index)
        if (const int seat = KwUtils::seatAtTable(msg.singleNumList[index]); RmGameData->seat(seat))
            cardBySeat[seat] = index < msg.tingList.size() ? msg.tingList[index] : 0;
    if (cardBySeat.empty())
        return;

    clearPreAnimation();
    panel_.setVisible(true);
    finishSlot_.setVisible(true);
    closedDeck_.setVisible(false);
    openDeck_.setVisible(false);
    showCard(CardXB);
    const auto end = [this, announce] {
        clearPreAnimation();
        panel_.setVisible(false);
        finishSlot_.setVisible(false);
        initFinishSlot();
        announce(false);
    };
    for (const auto& [seat, value] : cardBySeat) {
        const float scale = seat == MY_VID ? 1 : kZoneScale;
        const bool last = seat == cardBySeat.rbegin()->first;
        Node& card = addDealtCard(value, kTopZ - seat);
        // Seat 3 starts at 0.2 s, is face up and announced at 1.3 s, and rests until 4.3 s. Only
        // the highest seat ends the draw, when the others have had their rest.
        card.run({act::delay(0.1 * (seat - 1)), fly(0.5, seatPoints(seat).delarCard, scale), narrow(card, 0.3, scale),
                  sound(ChuCard), widen(0.3, scale), act::call([announce] { announce(true); }), act::delay(3),
                  act::call([end, last] {
                      if (last)
                          end();
                  })});
    }
}

void RmMiddleArea::noteMove(const PlayerOperationNotifyMsg& msg) {
    latestOpenDeck_.assign(msg.tingList.begin(), msg.tingList.end());
    if (RmUtils::isMyTurn())
        RmGameData->CloudGroup = msg.handLinkCards;
}

void RmMiddleArea::layOutHand() {
    // The end of the deal will do it.
    if (dealing_)
        return;
    // The groups come from the server's text and the flat list from the groups, so the two agree.
    RmGameData->GroupData = SplitGroup(RmGameData->CloudGroup);
    RmGameData->CardsData = cardsOf(RmGameData->GroupData);
    hand_.layOutArrivals();
}

void RmMiddleArea::settleHand() {
    if (!dealing_ && !drawing_)
        hand_.allArrived();
}

void RmMiddleArea::showOpenDeck() {
    // The record changes here, when the deck is redrawn, not when the news arrives.
    RmGameData->HistoryCards = latestOpenDeck_;
    if (latestOpenDeck_.empty())
        initOpenDeck();
    else
        showCard(CardQP, latestOpenDeck_.back());
}

Node& RmMiddleArea::addFlyingCard(Flights& flights, Card card, Vec2 position, int z) {
    Node& flying = panel_.addChild(layout_.get("cardContainer").clone(), z);
    flying.setName("flyingCard");
    flying.setPosition(position);
    flying.setVisible(true);
    RmCard& view = flying.add<RmCard>(card);
    view.setName("card");
    view.setPosition(flying.size().center());
    // Cards that removed themselves leave empty references behind; dropping them on each launch
    // keeps the list short.
    std::erase_if(flights, [](const Weak<Node>& node) { return !node; });
    flights.emplace_back(flying);
    return flying;
}

Node& RmMiddleArea::addDealtCard(Card card, int z) {
    Node& flying = addFlyingCard(animationNeedNode_, card, finishSlot_.position(), z);
    // Turned once here and once more in narrow(), so the face shows when the card widens again.
    turnOver(flying);
    return flying;
}

// Leaves afterDeal_ alone: finishDeal() still has to run it, and clear() drops it itself.
void RmMiddleArea::clearPreAnimation() {
    removeAll(animationNeedNode_);
    dealing_ = false;
}

} // namespace zq::rummy
