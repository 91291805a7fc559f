/*
 * Guards the long connection with a single timer that closes it when nothing follows an event in
 * time. Keeper listens to link and login events: a closed link cancels the timer, and the other
 * events start it anew with a limit of their own. A second timer ticks once a second and decides
 * whether a heartbeat is due. The keeper lives as a service, so run creates it and stop removes
 * it.
 */
#include "app/network/login_auto.h"

#include "app/global/GameGlobal.h"
#include "app/global/ui/DebugText.h"
#include "app/msg/LinkMsgs.h"
#include "app/network/Link.h"
#include "app/network/login_data.h"
#include "app/popMsg/LoadingView.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace zq::login_auto {
namespace {

// In seconds.
constexpr double kStepLimit = 4;
constexpr double kAfterLoginLimit = 6;
// Leaves room for two heartbeats, at one every 4 seconds, before silence counts as a dead link.
constexpr double kQuietLimit = 8;
constexpr double kOverlayLimit = 8;
constexpr int kBeatInterval = 4;

class Keeper {
public:
    Keeper() {
        on(Cmd::MSG_LINK_VALIDATION_ACK, [this] {
            // Armed before the login is repeated, and also when logInAgain finds nothing to send.
            delay8CloseNet(kStepLimit, "MSG_LINK_VALIDATION_ACK");
            logInAgain();
        });
        on(Cmd::MSG_GAME_LOGIN_ACK, [this] {
            LoadingView::close();
            delay8CloseNet(kAfterLoginLimit, "MSG_GAME_LOGIN_ACK");
        });
        on(LinkEvent::SOCKET_START_CONNECT, [this] { delay8CloseNet(kStepLimit, "SOCKET_START_CONNECT"); });
        on(LinkEvent::SOCKET_TCP_CLOSED, [this] {
            setDebugText("login_auto SOCKET_TCP_CLOSED");
            // Without this the limit set for the old link would still run out and close whichever
            // link is current by then.
            watchdog_.cancel();
        });
        on(LinkEvent::SOCKET_TCP_CONNECTED, [this] { delay8CloseNet(kStepLimit, "SOCKET_TCP_CONNECTED"); });
        on(LinkEvent::SOCKET_RECV_ANY_MSG, [this] { delay8CloseNet(kQuietLimit, "MSG_ANY"); });
        heartBeat_ = scheduler().every(1, [this] { heartBeatSenderScheduler(); });
    }

private:
    void on(LinkUri uri, std::function<void()> action) {
        listeners_.push_back(LongConn::getInstance().addListener(uri, [action = std::move(action)](const Message&) {
            action();
            return false;
        }));
    }

    /// Arms the watchdog, in place of the limit that the previous event set.
    void delay8CloseNet(double seconds, std::string_view label) {
        // Assigning the new subscription lets go of the former one, so one limit runs at a time.
        // The lambda keeps only a view of the label, so the text must outlive the timer, as the
        // string literals passed here do.
        watchdog_ = scheduler().after(seconds, [label] {
            logInfo("login_auto: nothing followed {}", label);
            setDebugText(fmt::format("delay8CloseNet reconnect:{}", label));
            LoadingView::open(kOverlayLimit);
            LongConn::getInstance().closeCurLongConn();
        });
    }

    static void logInAgain() {
        LoginMsg* record = login_data::getLoginData();
        // On the login scene the user logs in by hand.
        if (!record || g_gameGlobal->getLoginScene())
            return;
        // Written into the kept record itself, so the mark stays for later repeats. login then
        // works on a copy.
        record->unused0 = 1;
        login_data::login(*record);
    }

    /// One tick of the heartbeat.
    void heartBeatSenderScheduler() {
        // The last beat starts at 0, so the first tick on a usable link sends one. After a beat at
        // 100, ticks at 101 to 103 do nothing and 104 sends. A clock set back to 50 gives a
        // distance of 50 and sends too.
        const std::int64_t now = wallClock().seconds();
        // The distance, so that a clock that is set back does not silence the heartbeat.
        if (LongConn::getInstance().isCurSocketThreadCanHeartBeat() && std::abs(now - lastBeatTime_) >= kBeatInterval) {
            sendMsg(HeartBeatingAckMsg{});
            lastBeatTime_ = now;
        }
    }

    std::vector<Subscription> listeners_;
    Subscription watchdog_;
    std::int64_t lastBeatTime_ = 0;
    Subscription heartBeat_;
};

constinit Service<Keeper> keeper;

} // namespace

void run() {
    services().require(keeper);
}

void stop() {
    services().remove(keeper);
}

bool running() {
    return static_cast<bool>(keeper);
}

} // namespace zq::login_auto
