#pragma once

#include "app/msg/BaseMsg.h"

namespace zq {

/// Travels only inside `GamePlayerVO`, without a class name.
struct PlayerItem {
    int itemBaseID = 0;
    int itemNum = 0;

    void serialize(auto& io) { io(itemBaseID, itemNum); }
};

/// A group of cards laid down in the tile games.
struct CardDown {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.CardDown";

    int type = 0;
    int cardValue = 0;
    int chuOffset = 0;
    int ruleValue = 0;

    void serialize(auto& io) { io(type, cardValue, chuOffset, ruleValue); }
};

/// The two fields that only a server with pay-back sends.
void sAgentFields(auto& io, int& inviteCode, int& agentLevel) {
    if (io.settings().G_SERVER_SUPPORT_PAY_BACK)
        io(inviteCode, agentLevel);
    if (io.reading && !io.settings().G_OPEN_PAY_BACK)
        inviteCode = agentLevel = 0;
}

/// The player's profile.
struct GamePlayerVO {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.Player";

    std::string playerID;
    std::string account;
    std::string password;
    std::string playerName;
    std::string machineCode;
    int headImg = 0; ///< Avatar number, shown modulo 24; 0 stands for 24.
    Amount gold = 0;
    std::string goldVerify;
    int sex = 0;
    int diamond = 0;
    int score = 0;
    int wons = 0;
    int loses = 0;
    int escape = 0;
    int parentIndex = 0;
    int tablePos = 0;
    std::string headImageUrl;
    int continueLanding = 0;
    int luckyDrawsTimes = 0;
    int maxCreateClubNum = 0;
    int maxJoinClubNum = 0;
    int maxClubPlayGame = 0;
    int playerIndex = 1000; ///< The number shown as the player's id.
    float payBack = 0;
    std::vector<PlayerItem> player_items;
    std::vector<CardDown> cardsDown;
    Bytes cardsInHand;
    std::uint8_t cardGrab = 0;
    int canFriend = 0;
    std::string wxAccount;
    int playerType = 0; ///< 2: barred from agent functions.
    int inviteCode = 0; ///< The player's own code, 0 for none.
    int agentLevel = 0;
    std::string userPackge;
    std::string userChannel;
    int tShangji = 0;    ///< The referrer's invitation code, 0 while none is bound.
    int chargeCount = 0; ///< Recharges made so far.
    int realDiamond = 0; ///< Not on the wire: the login answer and the property push fill it.

    [[nodiscard]] bool isAgent() const { return agentLevel == 21; }
    [[nodiscard]] bool isPreAgent() const { return agentLevel == 22; }

    void serialize(auto& io) {
        io(playerID, sCharBuf(account), password, playerName, machineCode, headImg, sInt(gold), goldVerify, sex,
           diamond, score, wons, loses, escape, parentIndex, tablePos, headImageUrl, continueLanding, luckyDrawsTimes,
           maxCreateClubNum, maxJoinClubNum, maxClubPlayGame, playerIndex, payBack);
        io.bareList(player_items);
        io(cardsDown, cardsInHand, cardGrab, canFriend, wxAccount, playerType);
        sAgentFields(io, inviteCode, agentLevel);
        io(userPackge, userChannel, tShangji, chargeCount);
    }
};

/// One server configuration parameter; what the values mean depends on `paraID`.
struct SystemConfigPara {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.SystemConfigPara";

    int paraID = 0;
    int valueInt = 0;
    int pro_1 = 0;
    int pro_2 = 0;
    int pro_3 = 0;
    int pro_4 = 0;
    int pro_5 = 0;
    int isclient = 0;
    std::string valueStr;
    std::string paraDesc; ///< Not on the wire.

    void serialize(auto& io) { io(paraID, valueInt, pro_1, pro_2, pro_3, pro_4, pro_5, isclient, valueStr); }
};

/// A seat at a table, or one row of a settlement.
struct SimplePlayer {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.SimplePlayer";

    std::string playerID;
    std::string playerName;
    int headImg = 0;
    std::string headImgUrl;
    int sex = 0;
    int playerIndex = 0;
    Amount gold = 0;
    int tablePos = 0;
    std::string desc; ///< Rummy settlement: the final grouping text.
    int fan = 0;      ///< Settlement: Teen Patti's amount won or lost; Rummy's points.
    int gameResult = 0;
    int canFriend = 0; ///< Rummy settlement: 1 won, 2 lost, 3 dropped.
    int inTable = 1;
    int zhuangCount = 0;
    int winCount = 0;
    int dianpaoCount = 0;
    Amount hitHorseCount = 0; ///< Rummy settlement: the amount won or lost.
    int gangCount = 0;
    std::string ip;
    int gameState = 0;
    int bombNum = 0;
    int totalLeftNum = 0;
    int totalBeiFuJiNum = 0;
    int totalFujiNum = 0;
    int totalLostNum = 0;
    int zimoCount = 0;
    int jiepaoCount = 0;

    void serialize(auto& io) {
        io(playerID, playerName, headImg, headImgUrl, sex, playerIndex, sInt(gold), tablePos, desc, fan, gameResult,
           canFriend, inTable, zhuangCount, winCount, dianpaoCount, sInt(hitHorseCount), gangCount, ip, gameState,
           bombNum, totalLeftNum, totalBeiFuJiNum, totalFujiNum, totalLostNum, zimoCount, jiepaoCount);
    }
};

/// A shop item.
struct ItemBase {
    static constexpr std::string_view s_server_class_name = "com.vorbek.quvex.domain.ItemBase";

    int base_id = 0;
    std::string name;
    Amount price = 0;
    Amount property_1 = 0; ///< The amount credited.
    int property_2 = 0;    ///< First-recharge reward, in percent.
    int property_3 = 0;
    int property_4 = 0; ///< Bonus, in percent.
    std::string description;
    int property_5 = 0; ///< Cashback, in percent.

    void serialize(auto& io) {
        io(base_id, name, sInt(price), sInt(property_1), property_2, property_3, property_4, description, property_5);
    }
};

using RecordClasses = ClassList<CardDown, GamePlayerVO, SystemConfigPara, SimplePlayer, ItemBase>;

} // namespace zq
