#pragma once

#include "app/msg/AnyRecord.h"

namespace zq {

struct PaiGowDeskCard {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.paigow.PaiGowDeskCard";

    std::uint8_t card = 0;
    int isMax = 0;

    void serialize(auto& io) { io(card, isMax); }
};

/// A group of cards put out.
struct PaiGowCardDown {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.paigow.PaiGowCardDown";

    Bytes cardList;
    int isMax = 0;
    int isTou = 0; ///< 1: put out as a throw.

    void serialize(auto& io) { io(cardList, isMax, isTou); }
};

/// The start of a game, or its state after a reconnect. Each seat's cards are `PaiGowDeskCard` or `PaiGowCardDown`
/// records, as the sender chooses.
struct GameStartForPaiGowMsg : Msg<Cmd::MSG_GAME_START_GAME_FOR_PAIGOW> {
    int myTablePos = 0;
    Bytes mycards;
    AnyRecords player0Cards;
    AnyRecords player1Cards;
    AnyRecords player2Cards;
    AnyRecords player3Cards;
    int chuCardPlayerIndex = 0;
    int dealerPos = 0;
    int quanNum = 0;
    int allQuanNum = 0;
    int mainPlayRule = 0;
    Amount serviceGold = 0;
    int OffLinePlayers = 0;
    int playerOperationTime = 0;
    int isHideHandCards = 0;
    std::vector<int> playersPos;
    std::vector<int> playersCardsNum; ///< One per entry of `playersPos`.
    int isRecover = 0;
    int currentOpPlayerPos = 0;
    Amount dizhu = 0;
    std::vector<Amount> playerGolds; ///< Scores at a VIP table.
    std::vector<int> playerFuList;

    void serialize(auto& io) {
        io(myTablePos, mycards, player0Cards, player1Cards, player2Cards, player3Cards, chuCardPlayerIndex, dealerPos,
           quanNum, allQuanNum, mainPlayRule, sInt(serviceGold), OffLinePlayers, playerOperationTime, isHideHandCards,
           playersPos, playersCardsNum, isRecover, currentOpPlayerPos, sInt(dizhu), sIntArray(playerGolds),
           playerFuList);
    }
};

struct GameOverForPaiGowMsgAck : Msg<Cmd::MSG_GAME_OVER_FOR_PAIGOW> {
    int roomID = 0;
    AnyRecords players;
    int dealerPos = 0;
    int winnerPos = 0;
    int readyTime = 0;
    int isVipTable = 0;
    AnyRecords player0PutoutCards;
    AnyRecords player1PutoutCards;
    AnyRecords player2PutoutCards;
    AnyRecords player3PutoutCards;

    void serialize(auto& io) {
        io(roomID, players, dealerPos, winnerPos, readyTime, isVipTable, player0PutoutCards, player1PutoutCards,
           player2PutoutCards, player3PutoutCards);
    }
};

using PaiGowClasses = ClassList<PaiGowDeskCard, PaiGowCardDown, GameStartForPaiGowMsg, GameOverForPaiGowMsgAck>;

} // namespace zq
