#include "app/zelqorix/rummy/script/RmScriptedRound.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/network/eventObj.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/rummy/script/RmData.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace zq::rummy {

using namespace g_gameConstant;
using RmData::kMe;
using RmData::kOpponent;

namespace {

constexpr int kFewestDiscards = 5;
constexpr int kMostDiscards = 15;
constexpr std::size_t kDealtGroupSize = 3;
/// How long a drawn card takes to reach the hand.
constexpr double kDrawSeconds = 0.5;
/// After my clock has run out, before the card that it drew for me leaves again.
constexpr double kTimedOutDiscardSeconds = 1;

/// One deck without its jokers.
constexpr auto cardValueList = [] {
    std::array<Card, 4 * kKing> cards{};
    for (int index = 0; Card & card : cards) {
        card = index / kKing * 16 + index % kKing + kAce;
        ++index;
    }
    return cards;
}();

Card randomCard() {
    return chance().pick(cardValueList);
}

/// Of twins, the one further right goes.
void takeOut(Groups& groups, Card card) {
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (const auto found = std::ranges::find(group->rbegin(), group->rend(), card); found != group->rend()) {
            group->erase(std::next(found).base());
            if (group->empty())
                groups.erase(std::next(group).base());
            return;
        }
    }
}

} // namespace

RmGameBaseView& openScriptedTable() {
    auto& table = director().runScene(create<Scene>()).add<RmGameBaseView>(GAME_PLAY_RULE_ZQX_RUMMY);
    table.add<RmScriptedRound>(table);
    return table;
}

void RmScriptedRound::onCreate() {
    table_.initRoomInfo(RmData::initRoomInfo());
    table_.onDraw(guard([this](RmUtils::Deck deck) { drawCard(deck); }));
    listen(*this, RmConstant::EVENT_IMMEDIATELY_FINISH12, [this](const MyDiscard& move) { discard(move); });
    listen(*this, RmConstant::EVENT_IMMEDIATELY_FINISH11, [this] { after(1, [this] { endGame(); }); });
    startGame(true);
}

void RmScriptedRound::startGame(bool first) {
    outCardIndex_ = 0;
    maxOucarIndex_ = chance().between(kFewestDiscards, kMostDiscards);

    const auto turn = first ? RmData::playerOperationNotifylocal() : RmData::playerOperationNotifylocal2();
    const auto operation = first ? RmData::playerOperation() : RmData::playerOperation2();
    const auto open = [this, operation] {
        table_.playerOperation(operation);
        if (operation.player_table_pos == kMe)
            awaiting_ = Awaiting::MyDraw;
        else
            run({act::delay(1.5), act::call([this] { playOpponent(); })}); // So that he draws once the deal is over.
    };
    run({act::delay(1), act::call([this] { deal(); }),                 //
         act::delay(0.3), act::call([this, turn] { showTurn(turn); }), //
         act::delay(0.2), act::call(open)});
}

void RmScriptedRound::deal() {
    PokerGameStartMsg start = RmData::pokerGameStart();
    Groups groups;
    for (std::size_t dealt = 0; dealt < kHandSize; ++dealt) {
        if (dealt % kDealtGroupSize == 0)
            groups.emplace_back();
        groups.back().push_back(start.mycards.emplace_back(randomCard()));
    }
    start.handLinkCards = SplicGroup(groups);
    openDeck_ = start.bombList;
    table_.pokerGameStart(start);
}

void RmScriptedRound::startMyTurn() {
    awaiting_ = Awaiting::MyDraw;
    showTurn(RmData::playerOperationNotifylocal());
    table_.playerOperation(RmData::playerOperation());
}

void RmScriptedRound::showTurn(const PlayerOperationNotifyMsg& turn) {
    myClock_.cancel();
    drawn_ = 0;
    table_.playerOperationNotify(turn);
    if (turn.player_table_pos == kMe)
        myClock_ = after(RmData::kTurnSeconds, [this] { timeOut(); });
}

void RmScriptedRound::drawCard(RmUtils::Deck deck) {
    if (awaiting_ != Awaiting::MyDraw)
        return;
    awaiting_ = Awaiting::Nothing;
    const bool fromOpenDeck = deck == RmUtils::Deck::Open;
    const Card card = drawn_ = fromOpenDeck ? openDeck_.back() : randomCard();
    if (fromOpenDeck)
        openDeck_.pop_back();

    Groups groups = RmGameData->GroupData;
    addGroup(groups, {card});
    auto drawn = notice(kMe, {RUMMY_GAME_OPERATION_TIP, RUMMY_GAME_OPERATION_MO}, card);
    drawn.chi_flag = fromOpenDeck;
    drawn.handLinkCards = SplicGroup(groups);
    table_.playerOperationNotify(drawn);
    // Neither pile has more to give in this turn.
    table_.middleArea().AnimationShinningZone();

    // Any sooner, and a card could leave the hand before this one has joined it.
    run({act::delay(kDrawSeconds), act::call([this] {
             awaiting_ = Awaiting::MyDiscard;
             table_.playerOperation({.player_table_pos = kMe, .newoperations = {RUMMY_GAME_OPERATION_CHU}});
         })});
}

void RmScriptedRound::discard(const MyDiscard& move) {
    if (awaiting_ != Awaiting::MyDiscard)
        return;
    awaiting_ = Awaiting::Nothing;
    myClock_.cancel();
    if (outCardIndex_ >= maxOucarIndex_)
        return endGame();
    ++outCardIndex_;

    Groups groups = SplitGroup(move.handLinkCards);
    // Nobody answers a finish here, so its card comes back when I play on.
    if (const Card finishCard = std::exchange(RmGameData->DeclareCard, 0)) {
        addGroup(groups, {finishCard});
        table_.middleArea().initFinishSlot();
    }
    openDeck_.push_back(move.card);
    auto discarded = notice(kMe, {RUMMY_GAME_OPERATION_CHU}, move.card);
    discarded.unused5 = move.immediate;
    discarded.handLinkCards = SplicGroup(groups);
    table_.playerOperationNotify(discarded);
    // The turn passes at once, and my clock and the piles' glow go with it.
    showTurn({.player_table_pos = kOpponent,
              .chi_card_value = RmData::kTurnSeconds,
              .newoperations = {RUMMY_GAME_OPERATION_TIP}});
    playOpponent();
}

void RmScriptedRound::timeOut() {
    // As a server would play a turn that has run out, with the least that keeps the game going: a card from the
    // closed deck if I have drawn none, and then the card that I drew goes onto the open deck.
    if (awaiting_ == Awaiting::MyDraw)
        drawCard(RmUtils::Deck::Closed);
    myClock_ = after(kTimedOutDiscardSeconds, [this] { discardDrawnCard(); });
}

void RmScriptedRound::discardDrawnCard() {
    Groups groups = RmGameData->GroupData;
    // A card dropped on the open deck has left the hand, and its discard is on its way.
    const bool discarding = cardsOf(groups).size() + (RmGameData->DeclareCard != 0) <= kHandSize;
    if (awaiting_ != Awaiting::MyDiscard || discarding)
        return;
    if (RmGameData->DeclareCard == drawn_) {
        RmGameData->DeclareCard = 0;
        table_.middleArea().initFinishSlot();
    } else {
        takeOut(groups, drawn_);
    }
    discard({.card = drawn_, .handLinkCards = SplicGroup(groups)});
}

void RmScriptedRound::playOpponent() {
    const auto opponentDraws = [this] {
        table_.playerOperationNotify(notice(kOpponent, {RUMMY_GAME_OPERATION_MO}, randomCard()));
    };
    const auto opponentDiscards = [this] {
        const Card card = openDeck_.emplace_back(randomCard());
        table_.playerOperationNotify(notice(kOpponent, {RUMMY_GAME_OPERATION_CHU}, card));
    };
    run({act::delay(1), act::call(opponentDraws), act::delay(2), act::call(opponentDiscards), act::delay(0.5),
         act::call([this] { startMyTurn(); })});
}

void RmScriptedRound::endGame() {
    stopAllActions();
    myClock_.cancel();
    awaiting_ = Awaiting::Nothing;
    PlayerPokerGameOverAckMsg result = RmData::pokerGameOver();
    // The result popup knows my row by the session's number.
    for (SimplePlayer& player : result.players)
        if (player.tablePos == kMe)
            player.playerIndex = g_gameGlobal->getMyselfInfo().playerIndex;
    table_.pokerGameOver(result, guard([this] { startGame(false); }));
}

PlayerOperationNotifyMsg RmScriptedRound::notice(int tablePos, std::vector<int> operations, Card card) const {
    return {.player_table_pos = tablePos,
            .target_card = card,
            .tingList = Bytes(openDeck_.begin(), openDeck_.end()),
            .newoperations = std::move(operations)};
}

} // namespace zq::rummy
