// The connection and the link keeper over a real socket, against a peer that shares no code with the codec.

#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/network/Link.h"
#include "app/network/NetworkDispatch.h"
#include "app/network/login_auto.h"
#include "app/network/login_data.h"
#include "app/popMsg/LoadingView.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/io/KeyValueStore.h"
#include "support/TcpPeer.h"
#include "support/WireWriter.h"

#include <gmock/gmock.h>

#include <thread>

namespace zq {
namespace {

using enum Cmd;
using test::WireWriter;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

std::string validationAnswer() {
    return WireWriter(0xa10004).fixedText("server").fixedText("link").str();
}

std::string heartbeat() {
    return WireWriter(0xa10001).zeros(4).str();
}

/// Asha, player 4711, with 1250 rupees; one parameter.
std::string loginAnswer() {
    WireWriter frame(0xc30002);
    frame.text("com.vorbek.base.domain.Player").text("id").fixedText("asha").text("").text("Asha").text("");
    // The 125000 is the 1250 rupees in hundredths. Fields are placed by position alone, so a run
    // of zeros of the wrong length shifts 4711 out of playerIndex.
    frame.ints({3, 125000}).zeros(15).ints({4711}).float32(0).zeros(3).byte(0).zeros(9);
    frame.zeros(11).list(1, "com.vorbek.base.domain.SystemConfigPara").ints({80052, 0, 100, 5000}).zeros(5);
    return frame.zeros(9).str();
}

/// A cash table for two, with Ravi in the other seat.
std::string joinAnswer(int gameRule) {
    WireWriter frame(0xc30004, {.unused = {0, 2, 0, 10}});
    frame.ints({0, 99000, 7, 0, 0}).fixedText(R"({"level":2})").fixedText("");
    frame.list(2, "com.vorbek.base.domain.SimplePlayer");
    frame.text("id").text("Asha").ints({3}).text("").ints({0, 4711, 99000, 0}).zeros(19);
    frame.text("id2").text("Ravi").ints({5}).text("").ints({0, 4712, 50000, 1}).zeros(19);
    return frame.ints({gameRule, 0, 0, gameRule}).zeros(5).str();
}

// Selection 1 picks the first of the four lists, the only one filled here. Doubled braces come out
// of fmt::format as single ones, and the lone pair takes the port.
std::string settingsFor(const TcpPeer& peer) {
    return fmt::format(R"({{"G_SERVER_SELECTED": 1, "G_LINK_VALIDATION_U1": "agreed",
                           "G_SERVER_LISTS": [[{{"ip": "localhost", "port": {}}}], [], [], []]}})",
                       peer.port());
}

class Loopback : public testing::Test {
protected:
    Loopback() { app.scene(); }

    // A failed ASSERT_TRUE leaves only this helper; the calling test runs on, so one timeout may
    // bring further failures behind it.
    void await(const std::function<bool()>& done) { ASSERT_TRUE(app.waitUntil(done)) << app.log; }
    void acceptClient() {
        await([&] { return peer.accept(); });
        await([&] { return g_longConnect->isConnected(); });
    }
    /// Sends whole frames and waits until the client has taken them in.
    void say(const std::string& frames, int count = 1) {
        // Fixed before sending, so that only frames from here on count. Frames that cannot be
        // decoded count as well, since SOCKET_RECV_ANY_MSG is raised for them too.
        const int expected = heard + count;
        peer.send(frames);
        await([&] { return heard >= expected; });
    }
    void linkUp() {
        connectToServer();
        acceptClient();
        say(validationAnswer());
    }
    void useServers(ServerList servers) {
        g_netConfig->serverConfig = std::move(servers);
        g_longConnect->initServerConfig();
    }
    /// Game time until the next attempt starts.
    double secondsToNextAttempt() {
        constexpr double kGiveUp = 30;
        double seconds = 0;
        for (const int before = attempts; attempts == before && seconds < kGiveUp; seconds += Driver::kFrame)
            app.advance();
        return seconds;
    }
    /// Lets the other threads work while no game time passes for the timers to use up.
    void letThreadsWork() {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        app.advance();
    }
    static Subscription tally(LinkEvent event, int& count) {
        return g_longConnect->addListener(event, [&count](const Message&) { return ++count, false; });
    }

    // Members are built in the order written: the peer must exist before the app, whose settings
    // name its port, and the tallies come last because they hold the counters by reference.
    TcpPeer peer;
    AppDriver app{settingsFor(peer)};
    RecordingConnection wire;
    int attempts = 0, heard = 0, losses = 0;
    Subscription tallies[3]{tally(LinkEvent::SOCKET_START_CONNECT, attempts),
                            tally(LinkEvent::SOCKET_RECV_ANY_MSG, heard), tally(LinkEvent::SOCKET_TCP_CLOSED, losses)};
};

TEST_F(Loopback, TakesThePlayerFromTheLoginSceneToEitherTable) {
    ViewBase::showWithScene(g_screens->create(Screens::kLoginScene));
    connectToServer();
    acceptClient();
    EXPECT_THAT(wire.commands(), ElementsAre(MSG_LINK_VALIDATION));
    EXPECT_EQ(wire.last<LinkValidationMsg>().u1, "agreed");
    EXPECT_FALSE(g_longConnect->isCurSocketThreadCanHeartBeat());

    say(validationAnswer() + heartbeat() + loginAnswer(), 3);
    EXPECT_TRUE(g_longConnect->isCurSocketThreadCanHeartBeat());
    app.advance();
    EXPECT_TRUE(app.scene().child("lobbyView"));
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().playerName, "Asha");
    EXPECT_TRUE(g_gameGlobal->getSystemParaInfo(80052));

    // The second 104 is a join while that table is already open; Ravi's name must appear once, so
    // the earlier table may not remain underneath. 101 then changes to another rule.
    for (const int gameRule : {104, 104, 101}) {
        say(joinAnswer(gameRule));
        app.settle();
        EXPECT_TRUE(app.scene().child("gameBase"));
        EXPECT_EQ(g_gameGlobal->getCurMainGameRule(), gameRule);
        EXPECT_THAT(app.texts(), testing::Contains("Ravi").Times(1)) << gameRule;
        EXPECT_EQ(director().sceneCount(), 2u);
    }
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().gold, 99000);
    EXPECT_EQ(attempts, 1);
}

TEST_F(Loopback, ReadsALoginAnswerSplitAtAnyByte) {
    linkUp();
    const std::string frame = loginAnswer();
    for (std::size_t split = 1; split < frame.size() && !HasFailure(); ++split) {
        // Wipes the previous round's player; otherwise 4711 would still be there and a lost login
        // answer would pass.
        g_gameGlobal->setMyselfInfo({});
        peer.send(frame.substr(0, split));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        say(frame.substr(split));
        EXPECT_EQ(g_gameGlobal->getMyselfInfo().playerIndex, 4711) << "split at " << split;
    }
}

TEST_F(Loopback, DropsWhatItCannotReadAndKeepsTheLink) {
    linkUp();
    // Ends in the middle of the player, right after the id. What was read up to there is thrown
    // away, which is why playerID is still empty further down.
    const std::string tooShort = WireWriter(0xc30002).text("com.vorbek.base.domain.Player").text("id").str();
    wire.clear();
    say(tooShort + WireWriter(0xc3fffe).str() + WireWriter(9002).str(), 3);
    EXPECT_THAT(app.log, HasSubstr("malformed MSG_GAME_LOGIN_ACK"));
    EXPECT_THAT(app.log, HasSubstr("no msg C3FFFE"));
    EXPECT_THAT(app.log, HasSubstr("no msg UPDATE_PLAYER_CLIENT_IP"));
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().playerID, "");

    say(loginAnswer());
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().playerID, "id");
    EXPECT_EQ(losses, 0);
}

TEST_F(Loopback, ReconnectsAtOnceAndLogsInAgainAfterAnOversizeOrCutOffFrame) {
    linkUp();
    login_data::login({.account = "asha", .machineCode = "machine"});
    for (const bool oversize : {true, false}) {
        wire.clear();
        const int lost = losses, started = attempts;
        // Read big-endian, the four bytes are 0x00400001 = 4194305, one more than 4 MiB. The
        // explicit 4 is needed because the literal begins with a zero byte and would otherwise
        // give an empty string.
        peer.send(oversize ? std::string("\x00\x40\x00\x01", 4) + loginAnswer() : loginAnswer().substr(0, 200));
        if (!oversize)
            peer.hangUp();
        await([&] { return losses > lost; });
        // The new attempt has begun by the time the loss is seen, without the pause that follows a
        // loss before validation.
        EXPECT_EQ(attempts, started + 1);

        acceptClient();
        EXPECT_FALSE(g_longConnect->isCurSocketThreadCanHeartBeat());
        say(validationAnswer());
        EXPECT_THAT(wire.sent<LinkValidationMsg>(), SizeIs(1));
        EXPECT_EQ(wire.last<LoginMsg>().unused0, 1);
        EXPECT_EQ(wire.last<LoginMsg>().machineCode, "machine");
        EXPECT_EQ(g_gameGlobal->getMyselfInfo().playerID, "");
    }
}

TEST_F(Loopback, NobodyIsLoggedInAgainOnTheLoginScene) {
    login_data::setLoginData({.account = "asha"});
    // The record alone would cause a login after validation; the login scene being the current one
    // prevents it.
    g_gameGlobal->setLoginScene(&app.scene());
    linkUp();
    EXPECT_THAT(wire.sent<LoginMsg>(), IsEmpty());
}

TEST_F(Loopback, TheWatchdogDropsASilentPeerAfterTheLimitOfTheLastStep) {
    const std::pair<std::string, double> cases[] = {
        {"", 4}, {validationAnswer(), 4}, {loginAnswer(), 6}, {heartbeat(), 8}};
    connectToServer();
    for (const auto& [lastFrame, limit] : cases) {
        acceptClient();
        if (!lastFrame.empty()) {
            // Uses up 3 s of the 4 allowed after connecting. The full limit measured afterwards
            // shows that a frame restarts the clock: after validation it is 4 s more, not the 1 s
            // left over.
            app.advance(3);
            say(lastFrame);
        }
        // The connection may have been made some frames before the peer saw it.
        EXPECT_NEAR(secondsToNextAttempt(), limit, 0.5);
        EXPECT_TRUE(LoadingView::isOpen());
        EXPECT_TRUE(eventually([&] { return peer.sawClose(); }));
    }
    EXPECT_EQ(losses, 0) << "the client's own closing is no loss";
}

TEST_F(Loopback, BeatsEveryFourSecondsOnceValidatedAndUntilStopped) {
    connectToServer();
    login_auto::run();
    acceptClient();
    app.advance(3);
    EXPECT_THAT(wire.sent<HeartBeatingAckMsg>(), IsEmpty());

    say(validationAnswer());
    wire.clear();
    // The silence below lasts 5.3 s, more than the 4 s the watchdog allows after validation, so
    // another frame has to follow it.
    say(WireWriter(0xc3fffe).str());
    // The beat's period runs from run(), about 3 s back: 3 + 1.2 = 4.2 s gives one beat, 6.7 s
    // still one, 8.3 s two.
    for (const auto& [seconds, beats] : {std::pair{1.2, 1u}, {2.5, 1u}, {1.6, 2u}}) {
        app.advance(seconds);
        EXPECT_THAT(wire.sent<HeartBeatingAckMsg>(), SizeIs(beats));
    }

    login_auto::stop();
    app.advance(10);
    EXPECT_THAT(wire.sent<HeartBeatingAckMsg>(), SizeIs(2));
    EXPECT_EQ(attempts, 1);
}

TEST_F(Loopback, PausesAfterAHangUpBeforeValidationAndAfterARefusal) {
    connectToServer();
    acceptClient();
    // Comes before the hang-up, so that the next attempt is refused: loss 1 is the hang-up, loss 2
    // the refusal, and each is followed by a pause of about 1 s.
    peer.stopListening();
    peer.hangUp();
    for (const int loss : {1, 2}) {
        await([&] { return losses == loss; });
        EXPECT_NEAR(secondsToNextAttempt(), 1, 0.1);
    }
}

TEST_F(Loopback, PausesBetweenFailedLookUpsOfOneAttempt) {
    // Too long a label to be put into a query, so no name server is asked.
    useServers({{.ip = std::string(300, 'x'), .port = 1}});
    const auto failed = [&] { return app.log.find("not found") != std::string::npos; };
    g_longConnect->connect();
    await(failed);
    // Makes the next "not found" a new one. The threads are given real time as well, so its
    // absence after 0.8 s is due to the pause and not to a slow look-up.
    app.log.clear();
    app.advance(0.8);
    letThreadsWork();
    EXPECT_FALSE(failed());
    await(failed);
    EXPECT_EQ(attempts, 1);
}

TEST_F(Loopback, ClosingCancelsThePendingLookUp) {
    g_longConnect->connect();
    g_longConnect->closeLongConn();
    // The first round lets the look-up finish and report, the second would let a connection
    // started from that report reach the peer.
    letThreadsWork();
    letThreadsWork();
    EXPECT_FALSE(peer.accept());
}

TEST_F(Loopback, TriesEachServerThreeTimesAndStartsOverAfterALoss) {
    TcpPeer second;
    useServers({{.ip = "127.0.0.1", .port = peer.port()}, {.ip = "127.0.0.1", .port = second.port()}});
    // No frame passes, so none of the first three gets as far as a socket.
    for (int attempt = 1; attempt <= 4; ++attempt)
        g_longConnect->closeCurLongConn();
    // Attempts 1 to 3 belong to the first server, so the fourth is the first to go to the second
    // one. After the loss below the choice starts over, and the first server gets the client.
    await([&] { return second.accept(); });
    EXPECT_FALSE(peer.accept());

    second.hangUp();
    await([&] { return peer.accept(); });
}

TEST_F(Loopback, ConnectsOverIpv6) {
    TcpPeer peer6(true);
    if (!peer6.listening())
        GTEST_SKIP() << "this machine has no IPv6 loopback";
    useServers({{.ip = "::1", .port = peer6.port()}});
    g_longConnect->connect();
    await([&] { return peer6.accept(); });
}

TEST_F(Loopback, ALoginElsewhereEndsTheLinkForGood) {
    linkUp();
    login_data::setLoginData({.account = "asha"});
    say(WireWriter(static_cast<int>(MSG_GAME_OTHERLOGIN_ACK)).str() + loginAnswer());
    // Longer than the watchdog's highest limit of 8 s, so an attempt to reconnect would show in
    // the count.
    app.advance(10);
    EXPECT_TRUE(eventually([&] { return peer.sawClose(); }));
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(login_auto::running());
    EXPECT_FALSE(login_data::getLoginData()) << "the answer behind the notice must not be taken in";
    EXPECT_EQ(app.boxText(), "Account is logged in elsewhere, you are offline");
    app.tap("confirmBtn");
    EXPECT_TRUE(director().ended());
}

// No RecordingConnection is set up here, so sendMsg meets the plain link: it returns 0 and writes
// nothing, connected or not.
TEST(ShippedLink, SendsNothingEvenWhenConnected) {
    TcpPeer peer;
    AppDriver app(settingsFor(peer));
    EXPECT_EQ(sendMsg(CustomerLog{}), 0u);
    connectToServer();
    ASSERT_TRUE(app.waitUntil([&] { return g_longConnect->isConnected() && peer.accept(); }));
    EXPECT_EQ(sendMsg(CustomerLog{}), 0u);
    // Closing first makes the check final: once the peer has seen the end of the stream, no bytes
    // can still be under way.
    g_longConnect->closeLongConn();
    ASSERT_TRUE(eventually([&] { return peer.sawClose(); }));
    EXPECT_EQ(peer.received(), "");
}

TEST(ShippedLink, HasNoServerUnlessAStoredChoiceNamesOne) {
    // Of these stored values only 1 leads to a host. For 0, 5 and -1 there is still an entry to
    // read, but its ip is empty.
    for (const auto& [stored, host] : {std::pair{0, ""}, {5, ""}, {-1, ""}, {1, "127.0.0.1"}}) {
        AppDriver app;
        store().setInt(NetConfig::kSelectionKey, stored);
        EXPECT_EQ(NetConfig().serverConfig.at(0).ip, host) << stored;
    }
    AppDriver app;
    connectToServer();
    app.advance(10);
    EXPECT_THAT(app.log, Not(HasSubstr("SOCKET_START_CONNECT")));
}

} // namespace
} // namespace zq
