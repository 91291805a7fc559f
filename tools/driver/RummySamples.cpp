/*
 * Builds the messages of a five-player rummy game from fixed data, so that two calls with the same
 * arguments describe the same table. The join answer and the result share one list of players and
 * one base bet, and the snapshot is the deal with a few fields changed.
 */
#include "driver/RummySamples.h"

#include "app/global/GameConstant.h"
#include "app/zelqorix/rummy/model/Grouping.h"
#include "app/zelqorix/rummy/popups/RmGameResultLayer.h"

#include <fmt/format.h>

namespace zq::rummy::samples {

using namespace g_gameConstant;

namespace {

constexpr Amount kBaseBet = 100;

// The index in the list equals tablePos, which result() relies on. The player at kMyPos gets the
// default playerIndex of GamePlayerVO, and the others count up or down from it; his gold is 50,000
// + 2 * 12,550 = 75,100.
std::vector<SimplePlayer> players() {
    std::vector<SimplePlayer> seated;
    for (int pos = 0; const auto name : {"Meera", "Kabir", "Asha", "Rohan", "Venkatanarasimharajuvaripeta"}) {
        seated.push_back({.playerName = name,
                          .headImg = 3 + 4 * pos,
                          .playerIndex = GamePlayerVO().playerIndex + pos - kMyPos,
                          .gold = 50'000 + 12'550 * pos,
                          .tablePos = pos});
        ++pos;
    }
    return seated;
}

} // namespace

// The level travels as JSON text in clubName, for example {"level": 2}; the doubled braces are how
// fmt writes single ones.
RequestStartGameMsgAck joinAnswer(int level) {
    RequestStartGameMsgAck ack{.result = CMD_EXE_OK,
                               .tablePos = kMyPos,
                               .clubName = fmt::format(R"({{"level": {}}})", level),
                               .players = players(),
                               .MainGamePlayRule = GAME_PLAY_RULE_ZQX_RUMMY};
    ack.unused1 = 5;
    ack.unused3 = kBaseBet;
    return ack;
}

PokerGameStartMsg deal() {
    // mycards holds the cards of kHand in one flat list, while handLinkCards keeps their grouping.
    const Group cards = cardsOf(SplitGroup(kHand));
    PokerGameStartMsg start{.mycards = Bytes(cards.begin(), cards.end()),
                            .dealerPos = 1,
                            .playerOperationTime = 20,
                            .currentOpPlayerPos = kMyPos,
                            .bombList = {kOpenCard},
                            .handLinkCards = kHand};
    start.unused0 = kOpenCard;
    start.unused5 = kWildCard;
    return start;
}

PokerGameStartMsg snapshot() {
    PokerGameStartMsg start = deal();
    start.isRecover = 1;
    // The list still begins with the open card of the deal.
    start.bombList = {kOpenCard, 0x2D, 0x33, 0x0B, 0x22, 0x1C, 0x38, 0x06};
    return start;
}

PlayerOperationNotifyMsg dealerDraw() {
    PlayerOperationNotifyMsg notice{.tingList = {0x2C, 0x03, 0x3D, 0x18, 0x2A},
                                    .singleNumList = {0, 1, 2, 3, 4},
                                    .newoperations = {RUMMY_GAME_CHECK_DEALER}};
    notice.unused0 = 1;
    return notice;
}

PlayerOperationNotifyMsg turnOf(int tablePos) {
    return {.player_table_pos = tablePos, .chi_card_value = 30, .newoperations = {RUMMY_GAME_OPERATION_TIP}};
}

PlayerTableOperationMsg allow(std::vector<int> operations) {
    return {.player_table_pos = kMyPos, .newoperations = std::move(operations)};
}

// The amounts add up to zero. With winnerPos 2, position 3 drops and loses 20 * 100 = 2,000, the
// other three lose 32 * 100 = 3,200 each, and the winner gets 11,600. winnerPos must be 0 to 4, or
// at() throws.
PlayerPokerGameOverAckMsg result(int winnerPos) {
    PlayerPokerGameOverAckMsg over{.players = players()};
    Amount pot = 0;
    for (SimplePlayer& player : over.players) {
        if (player.tablePos == winnerPos)
            continue;
        // The remainder wraps round the table: after position 4 comes position 0.
        const bool dropped = player.tablePos == (winnerPos + 1) % 5;
        player.canFriend = dropped ? kDrop : kLose;
        player.desc = dropped ? "" : kHand;
        player.fan = dropped ? 20 : 32;
        player.hitHorseCount = -player.fan * kBaseBet;
        pot -= player.hitHorseCount;
    }
    SimplePlayer& winner = over.players.at(winnerPos);
    winner.canFriend = kWin;
    winner.desc = "33-34-35-36=26-27-65=8-24-56=51-52-53";
    winner.hitHorseCount = pot;
    return over;
}

} // namespace zq::rummy::samples
