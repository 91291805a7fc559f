/*
 * Turns system notices, messages from other players and mail notices into toasts, boxes and
 * popups. routeNotices offers a message to three handlers, and each handler picks its reaction
 * from a type number inside the message. Two of the system notices also take the player away from
 * the table, one at once and one after a delay. The delayed one remembers which table it was meant
 * for and looks again when its time comes.
 */
#include "app/global/Notices.h"

#include "app/global/Config.h"
#include "app/global/Errands.h"
#include "app/global/GameGlobal.h"
#include "app/global/GlobalCache.h"
#include "app/global/TableView.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/network/Link.h"
#include "app/network/MsgCache.h"
#include "app/network/dispatch/Branches.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Json.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace zq::dispatch {
namespace {

enum class NoticeType { Toast = 0, Box = 1, RemovedAsIdle = 5, RemovedForGold = 6 };
enum class PlayerMessageType { TableInvitation = 1, ClubInvitation = 2 };
enum class MailNotice { AtOnce = 1, AfterTheTable = 2 };

constexpr int kInvitationZOrder = 1300;

/// The view rather than the scene, which the next table reuses.
Node* currentTable() {
    Scene* scene = g_gameGlobal->getGameScene();
    Node* view = scene ? scene->child(TableView::kNodeName) : nullptr;
    // Falls back to the scene when no node in it has that name, so null means that there is no
    // game scene at all.
    return view ? view : scene;
}

void removeFromTable(const std::string& reason) {
    g_gameGlobal->switchLobbyScene();
    forgetTableMessages();
    // The box belongs on the lobby, which is not back on screen yet.
    runLater(0.1, [reason] { ShowConfirmBox(reason); });
}

void removeLater(double seconds, const std::string& reason) {
    // The weak reference does not keep the table alive while the timer waits. If the same table is
    // still current, the player is removed; with no game scene left only the text is shown; at
    // another table nothing happens, because the notice was about the former one.
    runLater(seconds, [table = Weak(currentTable()), reason] {
        // The player may have left meanwhile, and even have sat down at another table.
        if (table && table.get() == currentTable())
            removeFromTable(reason);
        else if (!currentTable())
            ShowConfirmBox(reason);
    });
}

void onSystemNotice(const SystemNotifyMsg& notice) {
    switch (static_cast<NoticeType>(notice.type)) {
    case NoticeType::Toast: ShowToastMsg(notice.content); break;
    case NoticeType::Box: ShowConfirmBox(notice.content); break;
    case NoticeType::RemovedAsIdle:
        removeFromTable(notice.content);
        g_globalCache->cleanChatRecords();
        break;
    // Rounded up to whole seconds: 2500 gives 3 and 2000 gives 2. The divisor is 1000.0 because an
    // integer division would drop the fraction before ceil sees it.
    case NoticeType::RemovedForGold: removeLater(std::ceil(notice.unused0 / 1000.0), notice.content); break;
    }
}

void offerTable(std::string_view content) {
    // Content that does not parse becomes an empty Json, whose missing fields read as 0, so it
    // ends at the table check below.
    const Json invitation = parseJson(content).value_or(Json());
    const int table = jsonField<int>(invitation, "vipTableID").value_or(0);
    const int club = jsonField<int>(invitation, "clubId").value_or(0);
    if (table <= 0)
        return;

    // Both lambdas copy what they need, because the box calls them after offerTable has returned.
    // A club of 0 means that there is no club to answer.
    const auto tellClub = [=](bool agreed) {
        if (club > 0)
            sendMsg(ClubAgreeInviteGameAgain{.clubId = club, .vipTableIndex = table, .isAgree = agreed ? 1 : 0});
    };
    const auto accept = [=] {
        sendMsg(EnterVipRoomMsg{.tableID = "enter_room", .psw = g_config->G_VIP_ROOM_PASSWORD, .roomID = table});
        tellClub(true);
    };
    ShowConfirmCancelBox(jsonField<std::string>(invitation, "tip").value_or(""),
                         {.confirmFunc = accept,
                          .cancelFunc = [=] { tellClub(false); },
                          .bCloseBox = true,
                          .closeBtnVisible = true,
                          .zorder = kInvitationZOrder});
}

void onPlayerMessage(const RecvMsgFromPlayerMsgAck& message) {
    const auto type = static_cast<PlayerMessageType>(message.msgType);
    // While the player is at a table, a table invitation matches neither branch and is dropped. A
    // club invitation is shown in both cases.
    if (type == PlayerMessageType::TableInvitation && !g_gameGlobal->getIsInPaiZhuo())
        offerTable(message.content);
    else if (type == PlayerMessageType::ClubInvitation)
        createClubInvitePopView(message);
}

void onNewMail(const NotifyNewMailMsg& mail) {
    const auto when = static_cast<MailNotice>(mail.notifyType);
    // Being away from the lobby counts as playing, unless a game log is running. Only then is an
    // AfterTheTable mail cached; otherwise it is shown at once, just like AtOnce.
    const bool playing = !g_gameGlobal->getLobbyView() && !g_gameGlobal->getIsPlayingGameLog();
    if (when == MailNotice::AfterTheTable && playing)
        pushMailCache(mail);
    else if (when == MailNotice::AfterTheTable || when == MailNotice::AtOnce)
        showMailPopView(mail);
}

} // namespace

void routeNotices(const Message& message) {
    route(message, onSystemNotice, onPlayerMessage, onNewMail);
}

} // namespace zq::dispatch
