/*
 * Decides which popups the lobby shows unasked, and opens them. The show functions and the mail
 * check put a short timer on the lobby and look at their conditions only when it fires. For the
 * sign-in and the first recharge, activityOf reduces a server parameter to two flags, which also
 * tell what a button could lead to. Apart from that, offerUpdate asks the player and, once
 * confirmed, shuts the session down and enters the update scene.
 */
#include "app/lobby/EntryPopups.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameGlobal.h"
#include "app/global/Notices.h"
#include "app/global/Screens.h"
#include "app/global/UserData.h"
#include "app/global/format/TimeText.h"
#include "app/language/Language.h"
#include "app/lobby/LocalPlayer.h"
#include "app/lobby/activity/DailySignActivity.h"
#include "app/lobby/activity/FirstRechangeActivity.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/Records.h"
#include "app/network/Link.h"
#include "app/network/SignStatus.h"
#include "app/network/login_auto.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/io/KeyValueStore.h"
#include "packages/mvc/AppBase.h"

namespace zq::EntryPopups {
namespace {

constexpr double kCheckDelay = 0.1;
// Should several be open at once, the sign-in lies above the withdrawal activity, and that above
// the first recharge.
constexpr int kFirstRechargeZOrder = 899;
constexpr int kWithdrawActivityZOrder = 900;
constexpr int kDailySignZOrder = 901;

struct Activity {
    /// Its end is not yet past.
    bool live = false;
    // Independent of `live`: openDailySign asks for this flag alone, so a button can still open an
    // activity whose end is past.
    bool entryOpen = false;
};

Activity activityOf(const SystemConfigPara* parameter) {
    const auto record = parameter ? parseJson(parameter->valueStr) : std::nullopt;
    // A missing parameter, text that is not JSON and hidden activities all give the same answer,
    // with both flags false.
    if (!record || !GameGlobal::ctrlLobbyActivityVisible())
        return {};
    const std::int64_t end = getTimeStampByString(jsonField<std::string>(*record, "sxEnd").value_or(""));
    // The last second still counts as live. An entry is open only for the text "1", so a record
    // without that field keeps it closed.
    return {.live = end >= wallClock().seconds(), .entryOpen = jsonField<std::string>(*record, "actvitRuKou") == "1"};
}

void leaveForUpdate() {
    WriteLocalConfigData();
    g_gameGlobal->setLobbyView(nullptr);
    login_auto::stop();
    if (g_longConnect)
        g_longConnect->closeLongConn();
    g_AudioMgrInst->stopAll();
    // The scene changes last. By then the settings are written, g_gameGlobal has let go of the
    // lobby, and automatic login, connection and sound have been stopped.
    g_gameGlobal->getMyAppInstance()->enterScene(Screens::kUpdateScene);
}

} // namespace

void showActivity(Node& lobby) {
    if (g_gameGlobal->getLobbyPopActivityLoaded())
        return;
    // Set before the outcome is known: if the sign-in then decides against showing itself, a later
    // login does not try again.
    g_gameGlobal->setLobbyPopActivityLoaded(true);
    showDailySignActivity(lobby);
}

void showDailySignActivity(Node& lobby) {
    lobby.after(kCheckDelay, [&lobby] {
        // The parameter is read when the timer fires, so one that arrives during the delay still
        // counts. Any stored status other than 0 keeps the popup away.
        if (!activityOf(g_gameGlobal->getDailySignConfig()).live || store().getInt(todaySignStatusKey()) != 0)
            return;
        sendMsg(GetDailySignDayMsg{});
        openDailySign(lobby);
    });
}

void showFirstRechargeActivity(Node& lobby) {
    lobby.after(kCheckDelay, [&lobby] {
        if (checkActivityOpenStatues().firstRecharge)
            openFirstRecharge(lobby);
    });
}

void showWithdrawActivity(Node& lobby) {
    lobby.after(kCheckDelay, [&lobby] {
        if (g_gameGlobal->inWithdrawActivity())
            lobby.addChild(create<WithdrawActivity>(), kWithdrawActivityZOrder);
    });
}

void checkMailPopViewCache(Node& lobby) {
    // The lobby only carries the timer here; the mail popup does not need it.
    lobby.after(kCheckDelay, [] {
        if (const auto mail = getMailCache())
            showMailPopView(*mail);
    });
}

Node* openDailySign(Node& lobby) {
    const SystemConfigPara* parameter = g_gameGlobal->getDailySignConfig();
    // Also the guard for the line below: a null parameter never has an open entry, so it is not
    // dereferenced.
    if (!activityOf(parameter).entryOpen)
        return nullptr;
    return &lobby.addChild(create<DailySignActivity>(parameter->valueStr), kDailySignZOrder);
}

Node& openFirstRecharge(Node& lobby) {
    return lobby.addChild(create<FirstRechangeActivity>(), kFirstRechargeZOrder);
}

OpenActivities checkActivityOpenStatues() {
    const Activity offer = activityOf(g_gameGlobal->getFirstRechangeConfig());
    const Activity signIn = activityOf(g_gameGlobal->getDailySignConfig());
    // Without a player record the answer is false, so the offer waits until the number of
    // recharges is known.
    const bool neverRecharged = hasPlayerRecord() && g_gameGlobal->getMyselfInfo().chargeCount == 0;
    return {.firstRecharge = offer.live && offer.entryOpen && neverRecharged,
            .dailySign = signIn.live && signIn.entryOpen};
}

void offerUpdate() {
    if (g_gameGlobal->getMyAppInstance())
        ShowConfirmBox(Language::TIPS_NEWVERSIONSDOWNLOAD, {.confirmFunc = leaveForUpdate});
}

} // namespace zq::EntryPopups
