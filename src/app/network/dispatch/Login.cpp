/*
 * Turns the server's login answer into a running session, or into a refusal that may cost the
 * stored login record. A good answer fills `g_gameGlobal`, saves the record, shows the lobby and
 * then sends the requests still open, in that order. A login on another device takes the opposite
 * way: it ends the link, clears the login and asks the player to confirm.
 */
#include "app/global/DeviceRecord.h"
#include "app/global/EventMgr.h"
#include "app/global/ExternalFunc.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/IapOrders.h"
#include "app/global/LobbyView.h"
#include "app/global/UserData.h"
#include "app/language/Language.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/Link.h"
#include "app/network/dispatch/Branches.h"
#include "app/network/dispatch/Diamonds.h"
#include "app/network/login_auto.h"
#include "app/network/login_data.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "host/NativeBridge.h"

namespace zq::dispatch {
namespace {

using namespace g_gameConstant;

// Arrives as a login result but logs nobody in; `onLoginAnswer` handles it apart.
constexpr int kPasswordWasReset = 1005;

struct Refusal {
    int result;
    std::string_view toast;
    /// The user can try again with the same login record.
    bool keepsRecord = false;
};

constexpr Refusal kRefusals[] = {
    {SERVER_IS_FULL, Language::SERVER_IS_FULL},
    {PLAYER_BANNED, Language::PLAYER_BANNED},
    {ACCOUNT_ALREADY_EXIST, Language::ACCOUNT_ALREADY_EXIST},
    {WRONG_PASSWORD, Language::WRONG_PASSWORD},
    {MACHINE_CODE_ALREADY_EXIST, Language::MACHINE_CODE_ALREADY_EXIST},
    {USER_ALREADY_EXIST, Language::USER_ALREADY_EXIST},
    {MOBILE_CODE_FAIL, Language::MOBILE_CODE_FAIL, true},
    {MOBILE_CODE_EXPIRY, Language::MOBILE_CODE_EXPIRY, true},
    {USER_NOT_FOUND, Language::USER_NOT_FOUND, true},
};

void forgetLogin() {
    GameGlobal::clearPreLoginData();
    login_data::clearLoginData();
}

void refuse(int result) {
    logInfo("the login failed with result {}", result);
    // Compares `result` with that field of each entry; reaching the end means that the result has
    // no toast.
    const auto* refusal = std::ranges::find(kRefusals, result, &Refusal::result);
    const bool known = refusal != std::end(kRefusals);
    if (known)
        ShowToastMsg(refusal->toast);
    // An unlisted result drops the record just as WRONG_PASSWORD does; MOBILE_CODE_FAIL keeps it.
    if (!known || !refusal->keepsRecord)
        forgetLogin();
    // This result is not listed in `kRefusals`, so the login has already been forgotten when the
    // local data is written.
    if (result == USER_BIND_ALREADY_FOUND)
        WriteLocalConfigData();
}

void reportDeviceOnce() {
    if (!g_gameGlobal->getNeedSendDeviceInfo())
        return;
    GetPatchVersionMsg report{.platformType = isIos() ? 1 : isAndroid() ? 2 : 0, .deviceInfo = getUpLoadBaseData()};
    // Despite its name, `unused2` is sent with a meaning of its own.
    report.unused2 = kDeviceInfoFollows;
    sendMsg(std::move(report));
    g_gameGlobal->setNeedSendDeviceInfo(false);
}

void fillSession(const LoginMsgAck& ack) {
    g_gameGlobal->setServerFlag(ack.ackFlags);
    // The server leaves the parameters out of its answer to a re-login.
    if (!ack.clientParma.empty())
        g_gameGlobal->setSystemConfigParaTable(ack.clientParma);
    g_gameGlobal->setBigGift(ack.bigGift);
    g_gameGlobal->setLoginReward(ack.reward);
    g_gameGlobal->setLobbyBottomGongGao(ack.noticeTitle);
    g_gameGlobal->setLobbyPopGongGao(ack.noticeContent);
    // The player goes in first, because `setDiamonds` then corrects the two balances in the stored
    // record. The second balance comes from the answer itself, not from its player.
    g_gameGlobal->setMyselfInfo(*ack.player);
    setDiamonds(g_gameGlobal->getMyselfInfo(), ack.player->diamond, ack.realDiamond);
    g_gameGlobal->setBundlingPhoneNum(ack.phoneNumber);
}

void rememberLogin(const LoginMsgAck& ack) {
    const GamePlayerVO& player = *ack.player;
    store().setString("phoneNum", ack.phoneNumber);
    // The new record takes its machine code from the former one, or leaves it empty when there was
    // none.
    const LoginMsg* former = login_data::getLoginData();
    // A record with an open id stays as it is. Otherwise it is rebuilt from the answer; either way
    // it is saved below.
    if (!login_data::hasLoginOpenId())
        login_data::setLoginData({.account = player.account,
                                  .password = player.password,
                                  .machineCode = former ? former->machineCode : "",
                                  .userName = player.playerName,
                                  .wxOpenID = ack.wxOpenID,
                                  .sex = player.sex,
                                  .unionid = ack.unionid});
    login_data::saveToLocalConfig();
    store().setString("_playerIndex", std::to_string(player.playerIndex));
}

void showLobby() {
    // Lobby and login scene are checked separately, as either may be absent: an open lobby is
    // refreshed, and a login scene is left for the lobby.
    if (LobbyView* lobby = g_gameGlobal->getLobbyView()) {
        lobby->updatePlayerData();
        lobby->checkHotUpdate();
    }
    if (g_gameGlobal->getLoginScene()) {
        g_gameGlobal->enterLobby();
        // Without this, the next re-login would enter the lobby a second time.
        g_gameGlobal->setLoginScene(nullptr);
    }
}

// The server's id wins and is saved locally. Only when it sends none is the local one reported to
// it; with both empty, nothing happens.
void agreeOnUnionId(const std::string& fromServer) {
    if (!fromServer.empty()) {
        g_UserDataTable->unionid = fromServer;
        WriteLocalConfigData();
    } else if (!g_UserDataTable->unionid.empty()) {
        sendMsg(WXGongzhonghaoActivityMsg{.unionid = g_UserDataTable->unionid});
    }
}

/// Takes up whatever a lost link or an ended run may have left open.
void catchUp(const LoginMsgAck& ack) {
    // An empty id means that no share is waiting to be reported.
    if (const std::string reward = g_gameGlobal->getTurntableId(); !reward.empty())
        g_gameGlobal->shareTurnTableSucc(reward);

    RequestStartGameMsg stillSeated{.roomID = -1};
    stillSeated.unused0 = 1;
    sendMsg(stillSeated);

    agreeOnUnionId(ack.unionid);
    // Orders remain stored until `onReceiptEcho` removes them, so one whose echo was lost is sent
    // again here.
    if (isIos())
        for (const IapPayOrder& receipt : ReadLocalIapPayOrders())
            sendMsg(GameIPABuyItemCompleteMsg{.orderno = receipt.orderno, .payResult = receipt.payResult});
    sendMsg(GetDailySignDayMsg{});
}

void loginBackMsg(const LoginMsgAck& ack) {
    // A good result without a player is refused as well, since the steps below read `*ack.player`.
    if (ack.result != CMD_EXE_OK || !ack.player)
        return refuse(ack.result);
    reportDeviceOnce();
    // Has to come before `showLobby`, which refreshes the player data on screen.
    fillSession(ack);
    rememberLogin(ack);
    // A purchase request put to another use: `itemID` tells what it is for, `cardNo` carries the
    // IP address and `cardPwd` the text for an unknown location.
    sendMsg(
        RequestBuyDaoJu{.itemID = UPDATE_PLAYER_CLIENT_IP, .cardNo = g_gameGlobal->getMyIp(), .cardPwd = "未知位置"});
    showLobby();
    catchUp(ack);
    // Both events wait until the session, the record and the lobby are in place.
    sendCustomEvent(EventType::loginMsgAckBackFunc.name);
    GlobalEventManager->onEvent(game_login_ended);
}

void onLoginAnswer(const LoginMsgAck& ack) {
    if (ack.result != kPasswordWasReset)
        return loginBackMsg(ack);
    ShowToastMsg(Language::RESET_PASSWORD_SUCCESS);
    // In this answer the notice fields carry the login: the content is the account and the title
    // the password. The session stays untouched.
    GlobalEventManager->onEvent(RESET_PASSWORD_OVER, {.account = ack.noticeContent, .password = ack.noticeTitle});
}

void onAccountCheck(const CheckPlayerExist& check) {
    // Without a stored record there is nothing to log in with, and the request is passed over.
    if (const LoginMsg* record = login_data::getLoginData(); record && check.please_re_login == 1)
        login_data::login(*record);
}

} // namespace

void routeLogin(const Message& message) {
    route(message, onLoginAnswer, onAccountCheck);
}

void onOtherLogin() {
    // Closing for good turns `retryConnect_` off, so this client does not reconnect by itself
    // while the box is open.
    g_longConnect->closeLongConn();
    login_auto::stop();
    forgetLogin();
    WriteLocalConfigData();
    ShowConfirmBox(Language::other_login, {.confirmFunc = isIos() ? GameGlobal::restartGameApp : GameGlobal::exitGame,
                                           .closeBtnVisible = true,
                                           .muti = true});
}

} // namespace zq::dispatch
