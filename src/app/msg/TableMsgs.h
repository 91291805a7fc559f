#pragma once

#include "app/msg/Records.h"

#include <span>

namespace zq {

/// Asks to join a room. Room 2002, or -1 with header `unused0` 1, asks whether the player is still seated.
struct RequestStartGameMsg : Msg<Cmd::MSG_GAME_START_GAME_REQUEST> {
    int roomID = 0;

    void serialize(auto& io) { io(roomID); }
};

/// Header: `unused0` the table kind, `unused1` seats, `unused2` whether the fee is shared, `unused3` the base stake,
/// `unused4` the game type.
struct RequestStartGameMsgAck : Msg<Cmd::MSG_GAME_START_GAME_REQUEST_ACK> {
    int result = 0;
    Amount gold = 0;
    int roomID = 0;
    int tablePos = 0;
    int vipTableID = 0;   ///< 0 at a cash table.
    std::string clubName; ///< The room's description, as JSON.
    std::string createPlayerID;
    std::vector<SimplePlayer> players;
    int newPlayWay = 0; ///< The current main rule.
    int totalHand = 0;
    int currentHand = 0;
    int MainGamePlayRule = 0; ///< Selects the table view.
    std::vector<int> MinorGamePlayRuleList;
    int clubId = 0;
    int isClubAutoCreated = 0;
    int isStartGameAdvance = 0;
    int flowerVal = 0;

    void serialize(auto& io) {
        io(result, sInt(gold), roomID, tablePos, vipTableID, sCharBuf(clubName), sCharBuf(createPlayerID), players,
           newPlayWay, totalHand, currentHand, MainGamePlayRule, MinorGamePlayRuleList, clubId, isClubAutoCreated,
           isStartGameAdvance, flowerVal);
    }
};

/// Header `unused0` is 1 when the player only goes back to the lobby.
struct PlayerGameOpertaionMsg : Msg<Cmd::MSG_GAME_GAME_OPERTAION> {
    int opertaionID = 0;
    int opValue = 0;

    void serialize(auto& io) { io(opertaionID, opValue); }
};

/// A player sat down, left or was put out. On a leave, header `unused0` is 0 when the seat is given up.
struct PlayerGameOpertaionAckMsg : Msg<Cmd::MSG_GAME_GAME_OPERTAION_ACK> {
    std::string playerID;
    std::string playerName;
    std::string targetPlayerName; ///< The avatar's address.
    int opertaionID = 0;
    int opValue = 0;
    int result = 0;
    int playerIndex = 0;
    int headImg = 0;
    int sex = 0;
    Amount gold = 0;
    int tablePos = 0;
    int canFriend = 0;
    std::string ip;
    int gameState = 0;

    void serialize(auto& io) {
        io(sCharBuf(playerID), sCharBuf(playerName), sCharBuf(targetPlayerName), opertaionID, opValue, result,
           playerIndex, headImg, sex, sInt(gold), tablePos, canFriend, sCharBuf(ip), gameState);
    }

    /// The seat record of a player who has just joined.
    [[nodiscard]] SimplePlayer newcomer() const {
        return {.playerID = playerID,
                .playerName = playerName,
                .headImg = headImg,
                .headImgUrl = targetPlayerName,
                .sex = sex,
                .playerIndex = playerIndex,
                .gold = gold,
                .tablePos = tablePos,
                .canFriend = canFriend,
                .ip = ip,
                .gameState = gameState};
    }
};

/// Table chat. Header `unused0` is the target's position of an interactive expression.
struct TalkingInGameMsg : Msg<Cmd::MSG_TALKING_IN_GAME> {
    static constexpr std::size_t kTextWidth = 2048;
    static constexpr int kVoiceClip = 3;

    int playerPos = 0;
    int playerSex = 0;
    int msgType = 0; ///< 1 expression, 2 preset text, 3 voice, 4 interactive.
    int msgNo = 0;
    std::string msgText;
    std::string audio; ///< Has no length on the wire, so it reads as empty.

    void serialize(auto& io) {
        io(playerPos, playerSex, msgType, msgNo, sCharBuf(msgText, kTextWidth));
        if (msgType == kVoiceClip)
            io(sBinary(audio));
    }
};

/// Teen Patti's betting round, which travels packed into one int: 0x0305 is round 3 of 5.
struct RoundCounter {
    int current = 0;
    int total = 0;

    [[nodiscard]] static constexpr RoundCounter unpack(int packed) { return {(packed >> 8) & 0xff, packed & 0xff}; }
};

/// The deal, or with `isRecover` 1 the snapshot of a running round. Header: `unused0` Rummy's first open card,
/// `unused3` seconds of the turn gone, `unused4` who has a side show open, `unused5` Rummy's wild card.
struct PokerGameStartMsg : Msg<Cmd::MSG_GAME_POKER_START_GAME> {
    int myTablePos = 0;
    Bytes mycards;      ///< Rummy: the local hand.
    Bytes player0Cards; ///< Teen Patti: the hands, by table position.
    Bytes player1Cards;
    Bytes player2Cards;
    Bytes player3Cards;
    Bytes player4Cards;
    int chuCardPlayerIndex = 0; ///< Teen Patti: a packed `RoundCounter`.
    int dealerPos = 0;
    int quanNum = 0; ///< Teen Patti: the pot. Rummy: the finish slot's card.
    int allQuanNum = 0;
    int mainPlayRule = 0;
    int serviceGold = 0;
    int OffLinePlayers = 0;
    int playerOperationTime = 0; ///< Seconds per turn.
    Bytes LaiZiList;             ///< Teen Patti: wild cards (Joker) or wild ranks.
    int isHideHandCards = 0;
    std::vector<int> playersPos;      ///< Teen Patti: the seats in the round; orders the per-seat lists.
    std::vector<int> playersCardsNum; ///< Teen Patti's last bet: seat, type, amount, multiple, base.
    std::uint8_t firstCard = 0;
    int isRecover = 0;
    int currentOpPlayerPos = 0;
    int dizhu = 0;
    std::vector<Amount> playerGolds;
    std::vector<int> bombList; ///< Teen Patti: 1 per seat that has seen. Rummy: the open pile.
    std::vector<int> rankList;
    Bytes playerTpStateList;   ///< 0 playing, 1 packed, 2 lost a show, 3 watching.
    std::string handLinkCards; ///< Rummy: the grouping text.
    int autoDeck = 0;
    std::vector<Amount> totalBetList;
    std::vector<int> totalWinNumList;
    std::vector<std::string> addressList;
    std::vector<int> rummyPlayerState;
    std::string bigWinnerJsonInfo;

    void serialize(auto& io) {
        io(myTablePos, mycards, player0Cards, player1Cards, player2Cards, player3Cards, player4Cards,
           chuCardPlayerIndex, dealerPos, quanNum, allQuanNum, mainPlayRule, serviceGold, OffLinePlayers,
           playerOperationTime, LaiZiList, isHideHandCards, playersPos, playersCardsNum, firstCard, isRecover,
           currentOpPlayerPos, dizhu, sIntArray(playerGolds), bombList, rankList, playerTpStateList, handLinkCards,
           autoDeck, sIntArray(totalBetList), totalWinNumList, addressList, rummyPlayerState, bigWinnerJsonInfo);
    }
};

struct CardTingInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.CardTingInfo";

    std::uint8_t tingCard = 0;
    Bytes tingList;
    Bytes singleNumList;
    Bytes multipleList;

    void serialize(auto& io) { io(tingCard, tingList, singleNumList, multipleList); }
};

/// A message's `newoperations`, seen as a set.
struct OperationSet {
    std::span<const int> codes;

    [[nodiscard]] bool empty() const { return codes.empty(); }
    [[nodiscard]] bool contains(int code) const;
};

/// A notice about one seat or the table. Teen Patti acts on `operation`, Rummy on `operationList`. Header: `unused0`
/// the round counter or the new dealer, `unused1` 1 to skip the dealer check, `unused3` seconds of the turn gone,
/// `unused5` 1 to skip the flying card.
struct PlayerOperationNotifyMsg : Msg<Cmd::MSG_GAME_PLAYER_OPERATION_NOTIFY> {
    int operation = 0;
    int player_table_pos = 0;
    int chi_card_value = 0; ///< Rummy: the turn's seconds, or a drop's penalty.
    int peng_card_value = 0;
    int target_card = 0; ///< Rummy: the card drawn, discarded or finished with.
    int cardLeftNum = 0; ///< Countdown: milliseconds to the next round.
    int chi_flag = 0;    ///< Teen Patti: 1 while counting down. Rummy: 1 for the open deck.
    Bytes tingList;      ///< Rummy: the open pile, or the dealer check's cards.
    Bytes singleNumList; ///< Rummy: the seats of the dealer check.
    std::vector<CardTingInfo> promptTingList;
    int zhongMaNum = 0;
    int opValue = 0;
    std::vector<int> newoperations;
    int lastOpPos = 0;
    Bytes lastPutOutCards;
    int isNext = 0;
    int isRecover = 0;
    int isCouldGetReward = 0;
    std::string handLinkCards;

    [[nodiscard]] OperationSet operationList() const { return {newoperations}; }

    void serialize(auto& io) {
        io(operation, player_table_pos, chi_card_value, peng_card_value, target_card, cardLeftNum, chi_flag, tingList,
           singleNumList, promptTingList, zhongMaNum, opValue, newoperations, lastOpPos, lastPutOutCards, isNext,
           isRecover, isCouldGetReward, handLinkCards);
    }
};

/// A move: the client's request, and the server's answer to every seat. Header of a Teen Patti bet: `unused0` the pot,
/// `unused1` 1 Blind or 2 Chaal, `unused3` 1 for the boot, `unused5` the bettor's total.
struct PlayerTableOperationMsg : Msg<Cmd::MSG_GAME_PLAYER_TABLE_OPERATION> {
    int operation = 0;
    int player_table_pos = 0;
    int card_value = 0;  ///< The bet, a pre-selected multiple, or 1 when the asker won a show.
    int opValue = 0;     ///< The bettor's balance, the defender's seat, or a choice.
    int cardLeftNum = 0; ///< Bet request: the multiple. Bet answer: the next base.
    int chuOffset = 0;   ///< Rummy: 0 when the open card may be taken.
    Bytes handCards;     ///< The seer's hand, or the asker's in a side show.
    Bytes beforeCards;   ///< The defender's hand in a side show.
    std::vector<CardDown> downCards;
    int ruleValue = 0;
    std::vector<int> newoperations;
    Bytes putOutCards;
    std::vector<int> playersPos;
    std::vector<int> playersCardsNum;
    int isNext = 0;
    std::string handLinkCards;

    [[nodiscard]] OperationSet operationList() const { return {newoperations}; }

    void serialize(auto& io) {
        io(operation, player_table_pos, card_value, opValue, cardLeftNum, chuOffset, handCards, beforeCards, downCards,
           ruleValue, newoperations, putOutCards, playersPos, playersCardsNum, isNext, handLinkCards);
    }
};

struct NotifyPlayerOperationExMsg : Msg<Cmd::MSG_NOTIFY_PLAYER_TABLE_OPERATION_EX> {
    std::vector<int> operationList;
    std::vector<int> keyList;
    std::vector<int> valueList;
    int value = 0;
    int player_table_pos = 0;

    void serialize(auto& io) { io(operationList, keyList, valueList, value, player_table_pos); }
};

/// The settlement of a round. Teen Patti's header: `unused0` the pot, `unused1` the round counter.
struct PlayerPokerGameOverAckMsg : Msg<Cmd::MSG_GAME_POKER_GAME_OVER_ACK> {
    int roomID = 0;
    std::vector<SimplePlayer> players;
    int dealerPos = 0;
    int isVipTable = 0;
    int readyTime = 0;
    int huPosition = 0;     ///< Teen Patti: the winner's seat.
    Bytes player0HandCards; ///< Three cards and the hand type, by table position.
    Bytes player1HandCards;
    Bytes player2HandCards;
    Bytes player3HandCards;
    Bytes player4HandCards;
    Bytes player0PutoutCards; ///< Teen Patti: the seats that share the pot.
    Bytes player1PutoutCards;
    Bytes player2PutoutCards;
    Bytes player3PutoutCards;
    Bytes player4PutoutCards;
    int goldLevel = 0;
    int dizhu = 0;

    void serialize(auto& io) {
        io(roomID, players, dealerPos, isVipTable, readyTime, huPosition, player0HandCards, player1HandCards,
           player2HandCards, player3HandCards, player4HandCards, player0PutoutCards, player1PutoutCards,
           player2PutoutCards, player3PutoutCards, player4PutoutCards, goldLevel, dizhu);
    }
};

using TableClasses =
    ClassList<RequestStartGameMsg, RequestStartGameMsgAck, PlayerGameOpertaionMsg, PlayerGameOpertaionAckMsg,
              TalkingInGameMsg, PokerGameStartMsg, CardTingInfo, PlayerOperationNotifyMsg, PlayerTableOperationMsg,
              NotifyPlayerOperationExMsg, PlayerPokerGameOverAckMsg>;

} // namespace zq
