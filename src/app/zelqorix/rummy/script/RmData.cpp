/*
 * Builds the messages that RmScriptedRound plays to the table in place of a server: the room, the
 * deal, the turns and draws, and the result. My messages and the opponent's differ only in the
 * table position, so both come from turnOf and drawFor.
 */
#include "app/zelqorix/rummy/script/RmData.h"

#include "app/global/GameConstant.h"
#include "app/zelqorix/rummy/model/Grouping.h"
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"

namespace zq::rummy::RmData {

using namespace g_gameConstant;

namespace {

constexpr Amount kBaseBet = 5;
// The high four bits of a card are its suit and the low four its rank: 0x27 is suit 2, rank 7.
constexpr Card kSevenOfHearts = 0x27;
constexpr Card kNineOfClubs = 0x19;

SimplePlayer me() {
    return {.playerName = "asdasdasdasd",
            .headImg = 4,
            .playerIndex = 550010,
            .gold = 2400,
            .tablePos = kMe,
            .gameState = 1};
}

PlayerOperationNotifyMsg turnOf(int tablePos) {
    return {.player_table_pos = tablePos,
            .chi_card_value = kTurnSeconds,
            .tingList = {kNineOfClubs},
            .newoperations = {RUMMY_GAME_OPERATION_TIP}};
}

PlayerTableOperationMsg drawFor(int tablePos) {
    return {.player_table_pos = tablePos, .newoperations = {RUMMY_GAME_OPERATION_MO}};
}

} // namespace

RequestStartGameMsgAck initRoomInfo() {
    RequestStartGameMsgAck ack{.tablePos = kMe, .players = {me()}, .MainGamePlayRule = GAME_PLAY_RULE_ZQX_RUMMY};
    ack.unused1 = 2;
    // The stake travels in unused3; pokerGameOver reckons with the same constant, so the result
    // fits the stake announced here.
    ack.unused3 = kBaseBet;
    return ack;
}

PokerGameStartMsg pokerGameStart() {
    // RmScriptedRound::deal makes bombList its open deck, so it must name the same card as the
    // tingList of the first turn.
    PokerGameStartMsg deal{
        .dealerPos = kMe, .playerOperationTime = kTurnSeconds, .currentOpPlayerPos = kMe, .bombList = {kNineOfClubs}};
    deal.unused0 = kNineOfClubs;
    deal.unused5 = kSevenOfHearts;
    return deal;
}

PlayerOperationNotifyMsg playerOperationNotifylocal() {
    return turnOf(kMe);
}

PlayerTableOperationMsg playerOperation() {
    return drawFor(kMe);
}

PlayerOperationNotifyMsg playerOperationNotifylocal2() {
    return turnOf(kOpponent);
}

PlayerTableOperationMsg playerOperation2() {
    return drawFor(kOpponent);
}

PlayerPokerGameOverAckMsg pokerGameOver() {
    constexpr int kLosersPoints = 40;

    SimplePlayer winner = me();
    winner.canFriend = kWin;
    // 40 points at a stake of 5 make 200. The loser below gets the negated value, so this must be
    // set first.
    winner.hitHorseCount = kLosersPoints * kBaseBet;
    winner.desc = SplicGroup({{0x3B, 0x3C, 0x3D, 0x31}, {0x04, 0x05, 0x17}, {0x29, 0x39, 0x09}, {0x12, 0x13, 0x14}});

    const SimplePlayer loser{
        .playerName = "Opponent",
        .playerIndex = -1,
        .tablePos = kOpponent,
        .desc = SplicGroup({{0x23, 0x24, 0x25}, {0x1A, 0x1B, 0x37}, {0x08, 0x18, 0x28}, {0x0D, 0x2C, 0x3A, 0x11}}),
        .fan = kLosersPoints,
        .canFriend = kLose,
        .hitHorseCount = -winner.hitHorseCount};
    return {.players = {winner, loser}};
}

} // namespace zq::rummy::RmData
