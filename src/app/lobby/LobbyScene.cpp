/*
 * Runs the lobby: it connects the buttons, opens what they lead to and keeps the player panel up
 * to date. Most buttons go through universalTouchEvent, which refuses while nodeLayer_ holds a
 * popup, to follow, which opens a popup, shows a toast or starts a game. The joker and AK47
 * entries pass through enterIfOpen and enterToPlayGame, which choose between a list of rooms and
 * the table at which the player already sits. Listener and lobby view are set in onEnter, and the
 * shared instance in onCreate; onExit takes back the listener and the instance.
 */
#include "app/lobby/LobbyScene.h"

#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/EventMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/UserData.h"
#include "app/language/Language.h"
#include "app/lobby/EntryPopups.h"
#include "app/lobby/LocalPlayer.h"
#include "app/lobby/PaoMaDengView.h"
#include "app/lobby/SettingLayer.h"
#include "app/lobby/profile/KycLayer.h"
#include "app/lobby/profile/UserInfoLayer.h"
#include "app/lobby/referral/TrelvaneLayer.h"
#include "app/lobby/rooms/RoomTableView.h"
#include "app/lobby/shop/ShopLayera.h"
#include "app/lobby/support/ServiceLayer.h"
#include "app/lobby/withdraw/WithdrawLayer.h"
#include "app/msg/TableMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/Link.h"
#include "app/popMsg/PopMsg.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "app/zelqorix/rummy/script/RmScriptedRound.h"

namespace zq {
namespace {

// The panel shows these whatever the server says.
constexpr auto kBalance = "20000";

constexpr int kKycZOrder = 899;
constexpr double kSwitchToastDelay = 0.5;
/// Asking for this room leads back to the table at which the player sits.
constexpr int kSeatedRoom = 2002;

// Refers to the scene without owning it.
constinit Service<Weak<LobbyScene>> g_instance;

void checkInPaizhuo() {
    // Only sends the request; no view is opened here and nodeLayer_ stays as it is.
    sendMsg(RequestStartGameMsg{.roomID = kSeatedRoom});
}

} // namespace

LobbyScene* LobbyScene::getInstance() {
    return services().require(g_instance).get();
}

void LobbyScene::onCreate() {
    // The entry is captured by value because the handler runs long after onCreate has returned.
    const auto leadsTo = [this](Entry entry) { return [this, entry] { universalTouchEvent(entry); }; };
    // The player panel adds its layer directly, so it is neither held back by nodeLayer_ nor
    // recorded there.
    createResoueceBinding({
        {"playerPanel", [this] { add<UserInfoLayer>(); }},
        {"btnAddCash", leadsTo(Entry::addCash)},
        {"btnAddCash2", leadsTo(Entry::addCash)},
        {"kycBtn", leadsTo(Entry::kyc)},
        {"btnRummy", leadsTo(Entry::rummy)},
        {"btnMail", leadsTo(Entry::mail)},
        {"btnWithdraw", leadsTo(Entry::withdraw)},
        {"btnService", leadsTo(Entry::service)},
        {"btnSetting", leadsTo(Entry::setting)},
    });
    // A short flourish and a long rest, in which nothing is redrawn.
    getResourceNode()->play("idle", Play::Loop);
    listen(*this, game_login_ended, [this] { EntryPopups::showActivity(*this); });

    // The marquee is switched off: it is never added.
    create<PaoMaDengView>()->setParentType(PaoMaDengView::ParentType::lobby);

    g_gameGlobal->setIsFirstLogin(false);
    announceAccountSwitch();
    services().require(g_instance) = *this;
}

void LobbyScene::announceAccountSwitch() {
    if (g_UserDataTable->userModeChanged != 1)
        return;
    // Cleared and written before the toast is due, so the switch is announced once, even if the
    // scene is left within the half second.
    g_UserDataTable->userModeChanged = 0;
    WriteLocalConfigData();
    after(kSwitchToastDelay, [] { ShowToastMsg(Language::SWITCH_SUCCEED); });
}

void LobbyScene::onEnter() {
    g_AudioMgrInst->playBGM("sound/lobby_bg.mp3");
    // The event reports only later changes, so the panel is filled once by hand.
    updatePlayerData();
    EventMgr->registListener(EventType::ON_PLAYER_INFO_CHANGED, this, &LobbyScene::updatePlayerData);
    // checkHotUpdate compares against this to learn whether the lobby is still the current view.
    g_gameGlobal->setLobbyView(this);
}

void LobbyScene::onExit() {
    // Takes the same three arguments as the registration in onEnter, and the two must stay in
    // step. A listener left behind could be called for a scene that has gone.
    EventMgr->unregistListener(EventType::ON_PLAYER_INFO_CHANGED, this, &LobbyScene::updatePlayerData);
    services().remove(g_instance);
}

void LobbyScene::updatePlayerData() {
    const std::string id = localUserId();
    const Node& bgPanel = getResourceNode()->get("bgPanel");
    bgPanel.get<Label>("id").setText(id);
    // The name label shows the user id as well. With the balance fixed, the id is the only text
    // here that an event can change.
    bgPanel.get<Label>("name").setText(id);
    bgPanel.get<Label>("gold").setText(kBalance);
    showAvatar(bgPanel.get("head"), kLobbyAvatar);
}

void LobbyScene::universalTouchEvent(Entry entry) {
    // A second tap while a popup is held is dropped, so two popups cannot pile up.
    if (nodeLayer_)
        return;
    // Null must not be assigned: for the joker and AK47 entries enterGameType has set nodeLayer_
    // already, and this would clear it again.
    if (Node* popup = follow(entry))
        nodeLayer_ = popup;
}

// Cases that return hand over a popup for the caller to hold. Cases that break have none to hand
// over and end in null.
Node* LobbyScene::follow(Entry entry) {
    switch (entry) {
    case Entry::setting: return &add<SettingLayer>();
    case Entry::addCash: return &add<ShopLayera>();
    case Entry::service: return &add<ServiceLayer>(1);
    case Entry::withdraw: return &add<WithdrawLayer>();
    case Entry::bonusTotal: return &add<WithdrawLayer>(WithdrawLayer::kBonus);
    case Entry::kyc: return &addChild(create<KycLayer>(), kKycZOrder);
    case Entry::trelvane: return &add<TrelvaneLayer>();
    // Null while the entry is closed, which leaves the lobby free for the next touch.
    case Entry::dailyBonus: return EntryPopups::openDailySign(*this);
    case Entry::gift: return &EntryPopups::openFirstRecharge(*this);
    case Entry::mail: ShowToastMsg(Language::feature_come_soon); break;
    case Entry::rummy: rummy::openScriptedTable(); break;
    case Entry::joker: enterIfOpen(g_gameConstant::GAME_PLAY_RULE_ZQX_JOKER); break;
    case Entry::ak47: enterIfOpen(g_gameConstant::GAME_PLAY_RULE_ZQX_AK47); break;
    }
    return nullptr;
}

void LobbyScene::enterIfOpen(int gameRule) {
    if (g_gameGlobal->getGameHasOpenWithGameTypeID(gameRule))
        enterToPlayGame(gameRule, RoomTableView::kCash);
    else
        ShowToastMsg(Language::game_come_soon);
}

void LobbyScene::enterToPlayGame(int gameRule, int gameType) {
    // A seated player is led back to the table, and both arguments are then ignored.
    if (g_gameGlobal->getIsInPaiZhuo())
        checkInPaizhuo();
    else
        enterGameType(gameRule, gameType);
}

void LobbyScene::enterGameType(std::optional<int> gameRule, std::optional<int> gameType) {
    // Records the view itself, since follow answers null for the games that come this way.
    nodeLayer_ = add<RoomTableView>(gameRule, gameType);
}

void LobbyScene::checkHotUpdate() {
    if (!g_config->G_IS_OPEN_UPDATE)
        return;
    // The answer may come after the player has moved on, so the state of the lobby is checked
    // inside the callback. Verdicts other than the two named there pass without a message.
    updateQuickCheckTool_.checkNeedUpdate([this](UpdateQuickCheckTool::Verdict verdict, const auto&) {
        const bool outdated =
            verdict == UpdateQuickCheckTool::NEED_RE_DOWNLOAD || verdict == UpdateQuickCheckTool::NEED_HOT_UPDATE;
        // The player may have sat down at a table meanwhile.
        if (outdated && onStage() && g_gameGlobal->getLobbyView() == this)
            EntryPopups::offerUpdate();
    });
}

void LobbyScene::sortTopBtns(const TopButtons& buttons) {
    const float left = buttons.verificationBtn.position().x;
    const bool leftTaken = buttons.verificationBtn.visible();
    // With the verification button at 100 and the settings button at 400, the step is 100 and the
    // two between stand at 200 and 300. If the verification button is hidden, the help button
    // takes its place at 100, the step is 150 and the last one stands at 250.
    const float step = (buttons.setBtn.position().x - left) / (leftTaken ? 3.0f : 2.0f);
    buttons.helpBtn.setX(leftTaken ? left + step : left);
    buttons.zhanjiBtn.setX(buttons.helpBtn.position().x + step);
}

} // namespace zq
