/*
 * Declares the messages of the shop: the item list, purchase orders and their confirmation, the
 * recharge limit check, payment parameters, and the props used at a table. Requests and answers
 * are separate structs bound to their own commands, except GameIPABuyItemCompleteMsg, which serves
 * both directions. Money held as Amount is wrapped in sInt for the wire, while counts and codes go
 * bare. ShopClasses lists the structs for the codec, and a new one has to be added there.
 */
#pragma once

#include "app/msg/Records.h"

namespace zq {

struct RefreshItemBaseMsg : Msg<Cmd::MSG_GAME_REFRESH_ITEM_BASE> {
    std::string account;

    void serialize(auto& io) { io(sCharBuf(account)); }
};

struct RefreshItemBaseMsgAck : Msg<Cmd::MSG_GAME_REFRESH_ITEM_BASE_ACK> {
    // Each entry is coded by ItemBase, so a change to that record's field list also changes this
    // message.
    std::vector<ItemBase> itemList;
    std::string sellerWXNum;

    void serialize(auto& io) { io(itemList, sellerWXNum); }
};

/// A purchase or, by a special `itemID`, the address report or a table's dismissal (header `unused0`).
struct RequestBuyDaoJu : Msg<Cmd::MSG_REQUEST_BUY_DAOJU> {
    int itemID = 0;
    int count = 1;
    int payType = 0;
    std::string cardNo;  ///< Address report: the public IP address.
    std::string cardPwd; ///< Address report: the location.
    Amount amount = 0;   ///< A free amount, with `itemID` 0.

    // amount comes last, behind the two strings, so they take their place on the wire even when a
    // purchase leaves them empty. A free amount of 500 is sent as itemID 0 with amount 500, and
    // count stays 1 unless set.
    void serialize(auto& io) { io(itemID, count, payType, sCharBuf(cardNo), sCharBuf(cardPwd), sInt(amount)); }
};

struct RequestBuyDaoJuAck : Msg<Cmd::MSG_REQUEST_BUY_DAOJU_ACK> {
    int payType = 0;
    Bytes orderBytes;
    std::string order;
    std::string sign;
    // Holds one of two forms, so a reader has to allow for text that is not JSON before looking
    // for code_url.
    std::string otherstr; ///< A text for the player, or JSON with `code_url`.
    int result = 0;
    std::string payUrl;

    void serialize(auto& io) { io(payType, orderBytes, order, sign, otherstr, result, payUrl); }
};

struct GameBuyItemCompleteMsg : Msg<Cmd::MSG_GAME_PAY_ITEM_BASE_COMPLETE> {
    std::string orderno;

    void serialize(auto& io) { io(orderno); }
};

/// Confirms an iOS store purchase; the server echoes it.
struct GameIPABuyItemCompleteMsg : Msg<Cmd::MSG_GAME_PAY_ITEM_BASE_IPA_COMPLETE> {
    std::string orderno;
    std::string payResult;

    // Because the same struct is sent and then received back, this one field list has to suit both
    // the request and the echo.
    void serialize(auto& io) { io(orderno, payResult); }
};

// Has no fields and no serialize of its own: the command alone is the request.
struct PaySuccessInfoMsg : Msg<Cmd::MSG_PAY_SUCCESS_INFO> {};

struct PaySuccessInfoMsgAck : Msg<Cmd::MSG_PAY_SUCCESS_INFO_ACK> {
    std::string info; ///< "success" once credited.
    Amount amount = 0;

    void serialize(auto& io) { io(info, sInt(amount)); }
};

struct NotifyPayInfoStateMsg : Msg<Cmd::MSG_NOTIFY_PAY_INFO_STATE> {
    int state = 0;

    void serialize(auto& io) { io(state); }
};

struct CheckRechargeLimitMsg : Msg<Cmd::MSG_CHECK_RECHARGE_LIMIT> {
    int itemID = 0;

    void serialize(auto& io) { io(itemID); }
};

// Brings back only the result, so the caller has to keep the itemID it asked about until the
// answer arrives.
struct CheckRechargeLimitMsgAck : Msg<Cmd::MSG_CHECK_RECHARGE_LIMIT_ACK> {
    int result = 0;

    void serialize(auto& io) { io(result); }
};

struct VivoPaymentParamMsg : Msg<Cmd::MSG_VIVO_PAYMENT_PARAM> {
    int itemId = 0;
    Amount amount = 0;
    int payType = 0;

    // The order differs from RequestBuyDaoJu: amount stands before payType here and there is no
    // count, so the two field lists are not interchangeable.
    void serialize(auto& io) { io(itemId, sInt(amount), payType); }
};

// Every parameter arrives as text, expireTime included, so a caller that needs a number has to
// convert it.
struct VivoPaymentParamMsgAck : Msg<Cmd::MSG_VIVO_PAYMENT_PARAM_ACK> {
    std::string cpOrder;
    std::string appId;
    std::string productId;
    std::string expireTime;
    std::string extInfo;
    std::string notifyUrl;
    std::string userId;
    std::string userName;

    void serialize(auto& io) { io(cpOrder, appId, productId, expireTime, extInfo, notifyUrl, userId, userName); }
};

struct GetExpressionItemMsg : Msg<Cmd::MSG_GET_EXPRESSION_ITEM_MSG> {
    // The request names the set in its body, but the answer names it in the header, so itemInfos
    // alone does not tell which set it belongs to.
    int sType = 0; ///< 0 interactive props, 1 luck props.

    void serialize(auto& io) { io(sType); }
};

// An element of GetExpressionItemMsgAck rather than a message. Its price is a plain int, unlike
// the Amount in ItemBase, and goes on the wire without sInt.
struct PlayerExpressionItemInfo {
    static constexpr std::string_view s_server_class_name = "com.vorbek.base.domain.PlayerExpressionItemInfo";

    int itemID = 0;
    int price = 0;
    int payType = 0;
    int leftFreeTimes = 0;
    int allFreeTimes = 0;
    int storeNum = 0;

    void serialize(auto& io) { io(itemID, price, payType, leftFreeTimes, allFreeTimes, storeNum); }
};

/// Header `unused0` names the set of props.
struct GetExpressionItemMsgAck : Msg<Cmd::MSG_GET_EXPRESSION_ITEM_MSG_ACK> {
    std::vector<PlayerExpressionItemInfo> itemInfos;

    void serialize(auto& io) { io(itemInfos); }
};

struct BuyItemAndUseMsg : Msg<Cmd::MSG_BUY_ITEM_AND_USE_MSG> {
    int itemID = 0;

    void serialize(auto& io) { io(itemID); }
};

struct BuyItemAndUseMsgAck : Msg<Cmd::MSG_BUY_ITEM_AND_USE_MSG_ACK> {
    // Repeats the requested item, so an answer can be matched to its request without remembering
    // it.
    int itemID = 0;
    int result = 0;

    void serialize(auto& io) { io(itemID, result); }
};

using ShopClasses =
    ClassList<RefreshItemBaseMsg, RefreshItemBaseMsgAck, RequestBuyDaoJu, RequestBuyDaoJuAck, GameBuyItemCompleteMsg,
              GameIPABuyItemCompleteMsg, PaySuccessInfoMsg, PaySuccessInfoMsgAck, NotifyPayInfoStateMsg,
              CheckRechargeLimitMsg, CheckRechargeLimitMsgAck, VivoPaymentParamMsg, VivoPaymentParamMsgAck,
              GetExpressionItemMsg, PlayerExpressionItemInfo, GetExpressionItemMsgAck, BuyItemAndUseMsg,
              BuyItemAndUseMsgAck>;

} // namespace zq
