/*
 * Handles what the server sends about the player's balances, system parameters, purchases and the
 * daily sign-in. `routeLobby` finds the handler by the message's class; the handler updates the
 * shared player record, the parameters or the store, or tells the player and the screens by a box,
 * a toast or an event.
 */
#include "app/global/EventMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/IapOrders.h"
#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "app/network/SignStatus.h"
#include "app/network/dispatch/Branches.h"
#include "app/network/dispatch/Diamonds.h"
#include "app/platform/StatisticsApi.h"
#include "app/popMsg/PopMsg.h"
#include "engine/io/KeyValueStore.h"

namespace zq::dispatch {
namespace {

void onPlayerProperty(const UpdatePlayerPropertyMsg& push) {
    GamePlayerVO& me = g_gameGlobal->getMyselfInfo();
    me.gold = push.gold;
    // Not a plain copy: without blue diamonds, 30 and 12 are stored as 0 and 42.
    setDiamonds(me, push.diamond, push.realDiamond);
    me.score = push.score;
    me.wons = push.wons;
    me.loses = push.loses;
    me.playerType = push.playerType;
    me.parentIndex = push.parentIndex;
    me.payBack = push.payBack;
    me.agentLevel = push.agentLevel;
    me.inviteCode = push.inviteCode;
    // The three limits arrive in fields named `unused0` to `unused2`, which are in use here.
    me.maxCreateClubNum = push.unused0;
    me.maxClubPlayGame = push.unused1;
    me.maxJoinClubNum = push.unused2;
    // Sent last, so that listeners read a record that is completely updated.
    EventMgr->dispatch(EventType::ON_PLAYER_INFO_CHANGED);
}

void onAllParameters(const GetGlobalConfigsMsgAck& ack) {
    g_gameGlobal->setSystemConfigParaTable(ack.clientParma);
}

void onOneParameter(const GetConfigsMsgAck& push) {
    // A push without a parameter changes nothing.
    if (push.clientParma)
        g_gameGlobal->updateSystemPara(*push.clientParma);
}

void onReceiptEcho(const GameIPABuyItemCompleteMsg& receipt) {
    // The echo settles the order, so the local copy can go and `catchUp` no longer sends it after
    // a login.
    delLocalIapPayOrder(receipt.orderno, receipt.payResult);
}

// Two results bring up a box; any other passes in silence.
void onItemAnswer(const RequestBuyDaoJuAck& ack) {
    if (ack.result == g_gameConstant::RED_PACKET_DAN_YOU_GET_REWARD)
        ShowConfirmBox(Language::diamond_name().append(Language::TIPS_DAOZHANG));
    else if (ack.result == g_gameConstant::SEND_PLAYER_SHARE_TO_WX_AUTH)
        ShowConfirmBox(Language::TIPS_LINGQUFAILD);
}

void onPaymentResult(const PaySuccessInfoMsgAck& payment) {
    // Only the exact text "success" counts. With any other, nothing is reported to the statistics
    // and no payment screen is told to close.
    if (payment.info != "success")
        return;
    ShowConfirmBox(Language::diamond_buy_gold_done);
    StatisticsApi::uploadNormalEvent(StatisticsApi::EVENT_FIRST_PURCHASE);
    StatisticsApi::uploadPurchaseEvent(StatisticsApi::EVENT_PURCHASE_AMOUNT, TransformGold(payment.amount));
    GlobalEventManager->onEvent(CLOSE_H5_PAYING);
    GlobalEventManager->onEvent(CLOSE_GIFT_PAYING);
}

// The state itself is not read: any such notice closes the H5 payment.
void onPaymentState(const NotifyPayInfoStateMsg&) {
    GlobalEventManager->onEvent(CLOSE_H5_PAYING);
}

void onCodeAnswer(const MobileCodeMsgAck& ack) {
    // A code with a purpose is answered by the cashier screen that asked for it.
    if (ack.unused5 == 0 && !ack.resultStr.empty())
        ShowToastMsg(ack.resultStr);
}

void onSignStatus(const GetDailySignDayMsgAck& ack) {
    // The key contains the day, so the answer is filed under the date on which it arrives.
    store().setInt(todaySignStatusKey(), ack.todayLingQu);
}

} // namespace

void routeLobby(const Message& message) {
    // The event carries the whole message, so its listeners take out the body themselves.
    if (message.cmd() == Cmd::MSG_GET_VIP_ROOM_RECORD_ACK)
        EventMgr->dispatch(EventType::getVipRoomListMsgAckSucc, message);
    route(message, onPlayerProperty, onAllParameters, onOneParameter, onReceiptEcho, onItemAnswer, onPaymentResult,
          onPaymentState, onCodeAnswer, onSignStatus);
}

} // namespace zq::dispatch
