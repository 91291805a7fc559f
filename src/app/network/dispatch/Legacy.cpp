// Clubs, matches and the points mall: the server may still speak of them, but this client has no screens for them.

#include "app/global/GameGlobal.h"
#include "app/msg/legacy/ClubMsgs.h"
#include "app/msg/legacy/MatchMsgs.h"
#include "app/msg/legacy/PointsMallMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "app/network/dispatch/Branches.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Log.h"

namespace zq::dispatch {
namespace {

constexpr int kClubTransferred = 0;
constexpr int kLeaveRequestPending = 6;
constexpr int kWaitingInMatch = 1000;

// Any result besides the two named ones counts as a failure.
void onClubTransfer(const ExchangeClubMsgAck& ack) {
    switch (ack.result) {
    case kClubTransferred: return ShowToastMsg("您的亲友圈转让成功");
    case kLeaveRequestPending: return ShowToastMsg("申请退出中，不能转让");
    default: return ShowToastMsg("转让失败");
    }
}

// The parameter is unnamed because it only tells `route` which message class belongs here.
void onMatchWaiting(const MatchGameWaiting&) {
    logIgnored("MatchUtil.onMatchWaitingNotify");
}

void onMatchEnd(const MatchGameEndNotify&) {
    logIgnored("MatchUtil.onMatchEndNotify");
}

// The result matters only while no game scene is open; inside a game the answer is dropped without
// a log line.
void onMatchAnswer(const ReqMatchOperationMsgAck& ack) {
    if (ack.result == kWaitingInMatch && !g_gameGlobal->getGameScene())
        logIgnored("MatchUtil.openSignResultLyr");
}

void onMatchCountdown(const MatchBeginTimeLeftNotify& notice) {
    // `unused0` does carry a value here: it is handed on as the event's time.
    GlobalEventManager->onEvent(event_match_begin_time_update, {.time = notice.unused0});
}

void onGoodsTypes(const IntegralGoodsTypeMsgAck& ack) {
    if (!ack.types.empty())
        logIgnored("g_show_JifenShop");
}

} // namespace

// `call` is only text for the log; nothing is looked up or run by that name.
void logIgnored(std::string_view call) {
    logInfo("{} is ignored: no screen of this client serves it", call);
}

void routeLegacy(const Message& message) {
    // A message of none of these classes passes without effect. A new handler needs a class that
    // no other handler takes, or both would run.
    route(message, onClubTransfer, onMatchWaiting, onMatchEnd, onMatchAnswer, onMatchCountdown, onGoodsTypes);
}

} // namespace zq::dispatch
