#pragma once

#include "app/msg/Records.h"

namespace zq {

/// The deal of a four-seat tile game.
struct GameStartMsg : Msg<Cmd::MSG_GAME_START_GAME> {
    int myTablePos = 0;
    Bytes mycards;
    Bytes player0Cards;
    Bytes player1Cards;
    Bytes player2Cards;
    Bytes player3Cards;
    std::vector<CardDown> player0CardsDown;
    std::vector<CardDown> player1CardsDown;
    std::vector<CardDown> player2CardsDown;
    std::vector<CardDown> player3CardsDown;
    int chuCardPlayerIndex = 0;
    int chuCard = 0;
    int dealerPos = 0;
    int quanNum = 0;
    int baoCard = 0;
    int tingPlayers = 0;
    int player0Gold = 0;
    int player1Gold = 0;
    int player2Gold = 0;
    int player3Gold = 0;
    int serviceGold = 0;
    int OffLinePlayers = 0;
    int playerOperationTime = 0;
    int isDealerAgain = 0;
    int newPlayWay = 0;
    int player0Win = 0;
    int player1Win = 0;
    int player2Win = 0;
    int player3Win = 0;
    int player0WinLoseEqual = 0;
    int player1WinLoseEqual = 0;
    int player2WinLoseEqual = 0;
    int player3WinLoseEqual = 0;
    Bytes LaiZiList;
    int isLaiZiCouldPutOut = 0;
    int isHideHandCards = 0;
    Bytes huaList;
    std::vector<int> playersPos;
    std::vector<int> playersCardsNum;
    std::uint8_t firstCard = 0;
    int isRecover = 0;
    int currentOpPlayerPos = 0;
    int dizhu = 0;

    void serialize(auto& io) {
        io(myTablePos, mycards, player0Cards, player1Cards, player2Cards, player3Cards, player0CardsDown,
           player1CardsDown, player2CardsDown, player3CardsDown, chuCardPlayerIndex, chuCard, dealerPos, quanNum,
           baoCard, tingPlayers, player0Gold, player1Gold, player2Gold, player3Gold, serviceGold, OffLinePlayers,
           playerOperationTime, isDealerAgain, newPlayWay, player0Win, player1Win, player2Win, player3Win,
           player0WinLoseEqual, player1WinLoseEqual, player2WinLoseEqual, player3WinLoseEqual, LaiZiList,
           isLaiZiCouldPutOut, isHideHandCards, huaList, playersPos, playersCardsNum, firstCard, isRecover,
           currentOpPlayerPos, dizhu);
    }
};

/// The settlement of a four-seat tile game.
struct PlayerGameOverAckMsg : Msg<Cmd::MSG_GAME_GAME_OVER_ACK> {
    int roomID = 0;
    std::vector<SimplePlayer> players;
    int dealerPos = 0;
    int huCard = 0;
    int goldLevel = 0;
    int isVipTable = 0;
    int readyTime = 0;
    int dizhu = 0;
    int huPosition = 0;
    Bytes player0HandCards;
    Bytes player1HandCards;
    Bytes player2HandCards;
    Bytes player3HandCards;
    std::vector<CardDown> player0DownCards;
    std::vector<CardDown> player1DownCards;
    std::vector<CardDown> player2DownCards;
    std::vector<CardDown> player3DownCards;
    std::int64_t huaP1 = 0;
    std::int64_t huaP2 = 0;
    std::int64_t huaP3 = 0;
    std::int64_t huaP4 = 0;
    int huCardP1 = 0;
    int huCardP2 = 0;
    int huCardP3 = 0;
    int huCardP4 = 0;
    int maCardP1 = 0;
    int maCardP2 = 0;
    int maCardP3 = 0;
    int maCardP4 = 0;
    int zhongMaIndex1 = 0;
    int zhongMaIndex2 = 0;
    int zhongMaIndex3 = 0;
    int zhongMaIndex4 = 0;

    void serialize(auto& io) {
        io(roomID, players, dealerPos, huCard, goldLevel, isVipTable, readyTime, dizhu, huPosition, player0HandCards,
           player1HandCards, player2HandCards, player3HandCards, player0DownCards, player1DownCards, player2DownCards,
           player3DownCards, sLong(huaP1), sLong(huaP2), sLong(huaP3), sLong(huaP4), huCardP1, huCardP2, huCardP3,
           huCardP4, maCardP1, maCardP2, maCardP3, maCardP4, zhongMaIndex1, zhongMaIndex2, zhongMaIndex3,
           zhongMaIndex4);
    }
};

struct GameUpdateMsg : Msg<Cmd::MSG_GAME_GAME_UPDATE> {
    int score = 0;
    std::string playerName;
    int taskDataType = 0;
    int taskTouchNum = 0;
    int gameMaxCombo = 0;
    int maxComboNum = 0;

    void serialize(auto& io) { io(score, sCharBuf(playerName), taskDataType, taskTouchNum, gameMaxCombo, maxComboNum); }
};

struct NotifyShangGaMsg : Msg<Cmd::MSG_NOTIFY_SHANG_GA> {
    int minNum = 0;
    int maxNum = 0;

    void serialize(auto& io) { io(minNum, maxNum); }
};

struct ShanggaMsg : Msg<Cmd::MSG_SHANG_GA> {
    int gaScore = 0;
    int tablePos = 0;

    void serialize(auto& io) { io(gaScore, tablePos); }
};

struct GameNotifyNDao : Msg<Cmd::MSG_GAME_NOTIFY_N_DAO> {
    int playerPos = 0;
    int chuPlayerPos = 0;
    int num = 0;

    void serialize(auto& io) { io(playerPos, chuPlayerPos, num); }
};

struct GameNotifyFirstCardEffect : Msg<Cmd::MSG_GAME_NOTIFY_FIRST_CARD_EFFECT> {
    int operationId = 0;
    int tablePos = 0;

    void serialize(auto& io) { io(operationId, tablePos); }
};

struct TestCardAck : Msg<Cmd::MSG_GAME_TEST_CARD_ACK> {
    Bytes handCards;

    void serialize(auto& io) { io(handCards); }
};

struct UpdatePlayerGPSMsg : Msg<Cmd::MSG_UPDATE_GPS_POSITION> {
    double px = 0;
    double py = 0;
    double pz = 0;
    int playerTablePos = 0;
    std::string playerPostion;

    void serialize(auto& io) { io(px, py, pz, playerTablePos, playerPostion); }
};

using TileGameClasses = ClassList<GameStartMsg, PlayerGameOverAckMsg, GameUpdateMsg, NotifyShangGaMsg, ShanggaMsg,
                                  GameNotifyNDao, GameNotifyFirstCardEffect, TestCardAck, UpdatePlayerGPSMsg>;

} // namespace zq
