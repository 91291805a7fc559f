/*
 * Plays the server's side of a Teen Patti round and words each move as a message. Croupier keeps
 * the pot, the current base bet and each seat's gold, stake and state; a move updates these books
 * first and then reports them, so the order of calls decides the numbers. Seats count from 1, the
 * local player, and posOf() turns them into server positions on the way out. The two functions at
 * the end script whole sequences on such a table.
 */
#include "driver/TeenPattiSamples.h"

#include "app/global/GameConstant.h"

#include <algorithm>

namespace zq::teenpatti::samples {
namespace {

using namespace g_gameConstant;

constexpr std::array kNames{"Aarav", "Priya", "Rohan", "Meera", "Kabir"};
// State 0 means still in the round; show() and settle() test for it.
constexpr std::uint8_t kPacked = 1;
constexpr std::uint8_t kBeaten = 2;
constexpr int kCashGame = 1;
constexpr int kBettingRounds = 30;

// opValue depends on the operation: the gold left after a payment, the other player's position in
// a show, or the operation chosen in advance.
PlayerTableOperationMsg answer(int operation, int seat, int opValue = 0) {
    return {.operation = operation, .player_table_pos = posOf(seat), .opValue = opValue};
}

// Packs two numbers into one: the betting round above the low eight bits, the limit within them.
// Round 2 gives 2 * 256 + 30 = 542.
int counter(int bettingRound) {
    return bettingRound << 8 | kBettingRounds;
}

} // namespace

Croupier::Croupier(int rule, std::vector<int> seats) : rule_(rule), seats_(std::move(seats)) {}

SimplePlayer Croupier::record(int seat) const {
    return {.playerName = kNames.at(seat - 1), .headImg = seat, .gold = at(seat).gold, .tablePos = posOf(seat)};
}

// Each row has seven bytes: three cards, the hand type, and three cards again with the wild ones
// replaced. In the classic rows both triples are equal, as nothing is wild there. A rule other
// than the joker and AK47 ones gets the classic hands.
Bytes Croupier::showHand(int seat) const {
    // By seat; the local player's hand is the best, and seat 5 beats seat 4.
    using Hands = std::array<Bytes, 5>;
    static const Hands classic{{{0x2b, 0x2c, 0x2d, 5, 0x2b, 0x2c, 0x2d},
                                {0x02, 0x19, 0x3c, 1, 0x02, 0x19, 0x3c},
                                {0x13, 0x16, 0x1a, 3, 0x13, 0x16, 0x1a},
                                {0x09, 0x39, 0x25, 2, 0x09, 0x39, 0x25},
                                {0x38, 0x29, 0x0a, 4, 0x38, 0x29, 0x0a}}};
    static const Hands joker{{{0x41, 0x2c, 0x0c, 6, 0x1c, 0x2c, 0x0c},
                              {0x41, 0x19, 0x32, 2, 0x29, 0x19, 0x32},
                              {0x41, 0x13, 0x1a, 3, 0x11, 0x13, 0x1a},
                              {0x41, 0x39, 0x25, 2, 0x09, 0x39, 0x25},
                              {0x41, 0x29, 0x0a, 4, 0x3b, 0x29, 0x0a}}};
    // The classic rows serve again where no card has the low hex digit 1, 4, 7 or 13, the values
    // that snapshot() puts in LaiZiList for this rule.
    static const Hands ak47{{{0x37, 0x2c, 0x0c, 6, 0x1c, 0x2c, 0x0c},
                             classic[1],
                             classic[2],
                             {0x04, 0x39, 0x25, 2, 0x09, 0x39, 0x25},
                             classic[4]}};
    return (rule_ == GAME_PLAY_RULE_ZQX_JOKER ? joker : rule_ == GAME_PLAY_RULE_ZQX_AK47 ? ak47 : classic).at(seat - 1);
}

// Keeps the three cards and the type, and cuts off the replaced cards.
Bytes Croupier::hand(int seat) const {
    Bytes cards = showHand(seat);
    cards.resize(4);
    return cards;
}

RequestStartGameMsgAck Croupier::joinAnswer() const {
    RequestStartGameMsgAck ack{
        .result = CMD_EXE_OK, .gold = kGold, .tablePos = kMyPos, .newPlayWay = rule_, .MainGamePlayRule = rule_};
    ack.unused1 = 5;
    ack.unused3 = kBoot;
    ack.unused4 = kCashGame;
    for (const int seat : seats_)
        ack.players.push_back(record(seat));
    return ack;
}

// The new seat goes to the end of seats_, so the next deal() names it as the acting seat. Its
// entry in players_ is not reset, so a seat that returns still has its old gold.
PlayerGameOpertaionAckMsg Croupier::joins(int seat) {
    seats_.push_back(seat);
    const SimplePlayer player = record(seat);
    return {.playerName = player.playerName,
            .opertaionID = GAME_OPERTAION_TABLE_ADD_NEW_PLAYER,
            .headImg = player.headImg,
            .gold = player.gold,
            .tablePos = player.tablePos};
}

// Only seats_ changes: what the seat has staked stays in the pot.
PlayerGameOpertaionAckMsg Croupier::leaves(int seat) {
    std::erase(seats_, seat);
    return {.opertaionID = GAME_OPERTAION_PLAYER_LEFT_TABLE, .tablePos = posOf(seat)};
}

PlayerOperationNotifyMsg Croupier::countdown(int milliseconds) {
    return {.operation = TPGAME_OPERATION_WAIT_TO_TIME, .cardLeftNum = milliseconds, .chi_flag = 1};
}

// Gold carries over from the last round, while stake, seen and state return to their defaults. The
// books must be reset before snapshot() copies them. With the default seats, seat 1 is the dealer
// and seat 5 acts first.
PokerGameStartMsg Croupier::deal() {
    pot_ = 0;
    base_ = kBoot;
    for (Player& player : players_)
        player = {.gold = player.gold};
    PokerGameStartMsg msg = snapshot(seats_.back());
    msg.isRecover = 0;
    return msg;
}

PokerGameStartMsg Croupier::snapshot(int actingSeat) const {
    PokerGameStartMsg msg{.myTablePos = kMyPos,
                          .chuCardPlayerIndex = counter(1),
                          .dealerPos = posOf(seats_.front()),
                          .quanNum = pot_,
                          .playerOperationTime = 15,
                          .playersCardsNum = {kMyPos, 1, base_, 1, base_},
                          .isRecover = 1,
                          .currentOpPlayerPos = posOf(actingSeat)};
    if (rule_ == GAME_PLAY_RULE_ZQX_AK47)
        msg.LaiZiList = {1, 13, 4, 7};
    if (rule_ == GAME_PLAY_RULE_ZQX_JOKER)
        msg.LaiZiList = {0x41, 0x42};
    // The field player2Cards below has the local position in its name, so another kMyPos needs
    // another field.
    static_assert(kMyPos == 2);
    if (at(1).seen)
        msg.player2Cards = hand(1);
    // The five lists run in parallel: one index means the same seat in all of them.
    for (const int seat : seats_) {
        msg.playersPos.push_back(posOf(seat));
        msg.playerGolds.push_back(at(seat).gold);
        msg.bombList.push_back(at(seat).seen);
        msg.playerTpStateList.push_back(at(seat).state);
        msg.totalBetList.push_back(at(seat).stake);
    }
    return msg;
}

PlayerOperationNotifyMsg Croupier::turn(int seat, int bettingRound) {
    PlayerOperationNotifyMsg notice{.operation = MAHJONG_OPERTAION_TIP, .player_table_pos = posOf(seat)};
    notice.unused0 = counter(bettingRound);
    return notice;
}

// The books change before the message is worded, because it reports the totals after the payment.
// The first boot of a fresh table leaves 249,900 gold, a stake of 100 and a pot of 100.
PlayerTableOperationMsg Croupier::pay(int seat, Amount amount) {
    Player& player = at(seat);
    player.gold -= amount;
    player.stake += amount;
    pot_ += static_cast<int>(amount);

    auto msg = answer(TPGAME_OPERATION_BET, seat, static_cast<int>(player.gold));
    msg.card_value = static_cast<int>(amount);
    msg.cardLeftNum = base_;
    msg.unused0 = pot_;
    msg.unused1 = player.seen ? 2 : 1;
    msg.unused2 = 1;
    msg.unused5 = static_cast<int>(player.stake);
    return msg;
}

PlayerTableOperationMsg Croupier::boot(int seat) {
    auto msg = pay(seat, kBoot);
    msg.unused3 = 1;
    return msg;
}

// The base is raised before the price is taken from it. A blind seat pays the base, and one that
// has seen its cards pays double: at base 200, a seen seat with multiple 2 lifts it to 400 and
// pays 800. The new base holds for the seats that follow.
PlayerTableOperationMsg Croupier::bet(int seat, int multiple) {
    base_ *= multiple;
    auto msg = pay(seat, at(seat).seen ? 2 * base_ : base_);
    msg.unused2 = multiple;
    return msg;
}

// Only the local player's cards are sent; for another seat the message just says that it looked.
PlayerTableOperationMsg Croupier::see(int seat) {
    at(seat).seen = true;
    auto msg = answer(TPGAME_OPERATION_SEE_CARD, seat);
    if (seat == 1)
        msg.handCards = hand(seat);
    return msg;
}

// The seat stays in seats_, so settle() still lists it with its loss.
PlayerTableOperationMsg Croupier::pack(int seat) {
    at(seat).state = kPacked;
    return answer(TPGAME_OPERATION_QUIT_CARD, seat);
}

// Seat 1 is fixed here, since only the local player chooses in advance.
PlayerTableOperationMsg Croupier::preSelect(int operation, int multiple) {
    auto msg = answer(TPGAME_OPERATION_PRE_OPT, 1, operation);
    msg.card_value = multiple;
    return msg;
}

PlayerTableOperationMsg Croupier::askShow(int asker, int asked) {
    return answer(TPGAME_OPERATION_REQ_SHOW, asker, posOf(asked));
}

PlayerTableOperationMsg Croupier::refuseShow(int asker, int asked) {
    return answer(TPGAME_OPERATION_REFUSE_SHOW, asker, posOf(asked));
}

PlayerTableOperationMsg Croupier::show(int asker, int asked, int winner) {
    // The loser must be marked before the count, which then finds one player left exactly when
    // this show ends the round. In recordedRound(), the show of 5 against 4 leaves seats 1, 3 and
    // 5, so the round goes on; that of 1 against 5 leaves seat 1 alone.
    at(winner == asker ? asked : asker).state = kBeaten;
    const bool endsRound = std::ranges::count_if(seats_, [this](int seat) { return at(seat).state == 0; }) == 1;

    auto msg = answer(TPGAME_OPERATION_AGREE_SHOW, asker, posOf(asked));
    msg.card_value = winner == asker;
    msg.unused5 = endsRound;
    // A side show is between its two players.
    if (endsRound || asker == 1 || asked == 1) {
        msg.handCards = showHand(asker);
        msg.beforeCards = showHand(asked);
    }
    return msg;
}

// Winners share the pot equally: a pot of 7,400 gives one winner all of it, two winners 3,700
// each. The list must not be empty, or at(0) throws.
PlayerPokerGameOverAckMsg Croupier::settle(const std::vector<int>& winners) {
    PlayerPokerGameOverAckMsg msg{.huPosition = posOf(winners.at(0))};
    msg.unused0 = pot_;
    msg.unused1 = counter(3);
    // Indexed by server position, not by seat: seat 1 fills player2HandCards.
    const std::array hands{&msg.player0HandCards, &msg.player1HandCards, &msg.player2HandCards, &msg.player3HandCards,
                           &msg.player4HandCards};
    for (const int seat : winners)
        msg.player0PutoutCards.push_back(static_cast<std::uint8_t>(posOf(seat)));
    for (const int seat : seats_) {
        // The multiplication comes first, because one winner of two, divided as integers, would
        // give 0.
        const Amount share = std::ranges::count(winners, seat) * pot_ / std::ssize(winners);
        // Paid out before record(), so that the message shows the new gold.
        at(seat).gold += share;
        msg.players.push_back(record(seat));
        // The net result: with a share of 7,400 and a stake of 2,700, the winner is up 4,700, and
        // a loser's value is his stake, negated.
        msg.players.back().fan = static_cast<int>(share - at(seat).stake);
        if (at(seat).state == 0)
            *hands.at(posOf(seat)) = hand(seat);
    }
    return msg;
}

std::vector<Message> lossAfterAReconnect(Croupier& table) {
    std::vector<Message> messages;
    // These messages are dropped, as only the books matter to the snapshot. On a fresh table the
    // base doubles each time, so the blind seats pay 200, 400, 800 and 1,600, a pot of 3,000.
    for (const int seat : {1, 2, 3, 4})
        std::ignore = table.bet(seat, 2);
    messages.emplace_back(table.snapshot(1));
    messages.emplace_back(table.leaves(2));
    messages.emplace_back(table.pack(1));
    messages.emplace_back(table.settle({3}));
    return messages;
}

// A braced list is evaluated from top to bottom, so each call finds the books as the rows above
// left them. Moving, adding or removing a bet changes the amounts in later rows. As it stands, the
// pot ends at 7,400, of which seat 1 staked 2,700.
std::vector<Moment> recordedRound(int rule) {
    Croupier table(rule);
    return {
        {table.countdown(3400), 2.5, "countdown"},
        {table.deal(), 0.35, "deal"},
        {table.boot(1), 0},
        {table.boot(2), 0},
        {table.boot(3), 0},
        {table.boot(4), 0},
        {table.boot(5), 0.8},
        {table.turn(5), 1.5},
        {table.bet(5), 0.2},
        {table.turn(1), 2, "blind"},
        {table.bet(1, 2), 0.2},
        {table.turn(2), 1},
        {table.see(2), 1},
        {table.pack(2), 0.2},
        {table.turn(3), 1.5},
        {table.bet(3), 0.2},
        {table.turn(4), 1},
        {table.see(4), 1},
        {table.bet(4, 2), 0.2},
        {table.turn(5, 2), 0.5},
        {table.see(1), 1},
        {table.preSelect(TPGAME_OPERATION_BET, 1), 1, "preselect"},
        {table.see(5), 1},
        {table.bet(5), 0},
        {table.askShow(5, 4), 2},
        {table.show(5, 4, 5), 4},
        {table.turn(1, 2), 0.3},
        {table.bet(1), 0.2},
        {table.turn(3, 2), 1},
        {table.see(3), 1},
        {table.bet(3), 0},
        {table.askShow(3, 1), 2.5, "side-show"},
        {table.show(3, 1, 1), 2, "side-show-result"},
        {table.turn(5, 3), 3},
        {table.bet(5, 2), 0.2},
        {table.turn(1, 3), 7, "chaal"},
        {table.bet(1), 0.2},
        {table.show(1, 5, 1), 0.1},
        {table.settle({1}), 3.8, "win"},
    };
}

} // namespace zq::teenpatti::samples
