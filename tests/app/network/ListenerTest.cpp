/*
 * Tests how listeners bound to a node hear server messages and global events. Events and messages
 * can be delivered at once or queued, one per tick, and the listeners append a number to one
 * vector, so both order and omissions show. The cases also cover listeners that end themselves, a
 * node removed in mid-delivery, and the loading overlay.
 */
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/network/Link.h"
#include "app/popMsg/LoadingView.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre, testing::SizeIs;

// The event carries an int, but a listener may leave the argument out.
constexpr EventKey<int> kCounted{"counted"};

struct Listeners : testing::Test {
    AppDriver app;
    RecordingConnection wire;
    // Its initializer uses app, so it has to be declared after it.
    Node& screen = app.scene().add<Node>();
    std::vector<int> heard;
};

TEST_F(Listeners, TheQueuedBusDeliversOnePerTickAndImmediateEventsFirst) {
    listen(screen, kCounted, [&](int value) { heard.push_back(value); });
    GlobalEventManager->onEvent(kCounted, 1);
    // Nobody listens, yet it takes up a tick of its own: 1 comes on the first, this on the second,
    // and 2 on the third.
    GlobalEventManager->onEvent(EventKey<>{"unheard"});
    GlobalEventManager->onEvent(kCounted, 2);
    GlobalEventManager->onEvent(kCounted, 3, Delivery::immediate);
    EXPECT_THAT(heard, ElementsAre(3));
    app.advance(2 * Driver::kFrame);
    EXPECT_THAT(heard, ElementsAre(3, 1));
    app.advance();
    EXPECT_THAT(heard, ElementsAre(3, 1, 2));
}

TEST_F(Listeners, ReturningTrueEndsTheListeningExceptForAnEventNode) {
    // The comma expression notes the mark and then returns true, which asks to end the listening.
    const auto noting = [&](int mark) { return [this, mark] { return heard.push_back(mark), true; }; };
    listen<ScrollMsg>(screen, noting(1));
    const auto direct = GlobalEventManager->addListener(kCounted, noting(2));
    listen(screen, kCounted, noting(3));
    for (int round = 0; round < 2; ++round) {
        receive(ScrollMsg{});
        GlobalEventManager->onEvent(kCounted, 0, Delivery::immediate);
    }
    // The first round gives 1, 2, 3. In the second only the event listener bound to a node is left
    // and adds another 3.
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 3));
}

TEST_F(Listeners, AScreenRemovedDuringADeliveryHearsNoMore) {
    listen<ScrollMsg>(screen, [&] {
        heard.push_back(1);
        // Removing the node inside its own listener must silence its second listener for the very
        // message being delivered, as well as later events.
        screen.removeFromParent();
    });
    listen<ScrollMsg>(screen, [&] { heard.push_back(2); });
    listen(screen, kCounted, [&] { heard.push_back(3); });
    receive(ScrollMsg{});
    GlobalEventManager->onEvent(kCounted, 0, Delivery::immediate);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Listeners, OnlyAnAnswerClosesTheOverlayAndAHeartbeatReachesNobody) {
    listen<HeartBeatingMsg>(screen, [&] { heard.push_back(1); });
    listen<LinkValidationMsgAck>(screen, [&] { heard.push_back(2); });
    LoadingView::open();
    receive(HeartBeatingMsg{});
    receive(LinkValidationMsgAck{});
    receive(Message(Cmd::MSG_PHONE_LOGIN_ACK));
    // The heartbeat listener never runs, and none of the three messages received so far closes the
    // overlay; the ScrollMsg below does.
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_THAT(wire.sent<HeartBeatingAckMsg>(), SizeIs(2));
    EXPECT_TRUE(LoadingView::isOpen());
    receive(ScrollMsg{});
    EXPECT_FALSE(LoadingView::isOpen());
}

TEST_F(Listeners, QueuedMessagesAreDispatchedOnePerTickOldestFirst) {
    listen<ScrollMsg>(screen, [&](const ScrollMsg& message) { heard.push_back(message.loopNum); });
    g_longConnect->runMsgQueue(ScrollMsg{.loopNum = 1});
    g_longConnect->runMsgQueue(ScrollMsg{.loopNum = 2});
    // One tick takes one message from the queue; settling then delivers the rest.
    app.advance();
    EXPECT_THAT(heard, ElementsAre(1));
    app.settle();
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

} // namespace
} // namespace zq
