#include "app/zelqorix/rummy/model/RmGameData.h"
#include "app/zelqorix/rummy/players/RmHeadView.h"
#include "app/zelqorix/rummy/players/RmTablePlayers.h"
#include "driver/AppDriver.h"
#include "engine/audio/Audio.h"
#include "engine/layout/Layout.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Gauges.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace zq::rummy {
namespace {

using namespace RmConstant;
using namespace testing;

/// Three seats along the top edge, as the opponent's is at a table of two.
struct RummySeats : Test {
    RummySeats() {
        app.scene().hold(openGameData());
        for (int seat = 1; seat <= 3; ++seat) {
            const SimplePlayer player{.playerName = "Kabir", .gold = 1000, .tablePos = seat};
            RmGameData->tablePlayers[seat] =
                app.scene().addChild(createSeat({seat, {500.f * seat - 440, 644}, player, app.scene()}));
        }
    }

    static RmTablePlayerBase& seat(int number) { return *RmGameData->seat(number); }
    static RmHeadView& head(int number) { return *seat(number).headImgView(); }
    /// Empty where it is hidden.
    static std::string text(int number, std::string_view name) {
        const auto& label = head(number).get<Label>(name);
        return label.shown() ? label.text() : "";
    }
    static std::array<std::string, 3> all(std::string_view name) {
        return {text(1, name), text(2, name), text(3, name)};
    }
    template <class Payload>
    void post(EventKey<Payload> key, std::type_identity_t<Payload> payload = {}) {
        postEvent(key, payload);
        app.advance(0.05);
    }
    static bool onScreen(const Node& node) {
        const Rect box = node.worldBox();
        return box.x >= 0 && box.top() <= director().visibleSize().height;
    }

    AppDriver app;
};

TEST_F(RummySeats, TheClockTurnsYellowAtHalfAndRedAtAQuarter) {
    head(2).refreshClock(true, 30);
    app.advance(20);
    head(2).refreshClock(true, 20);
    app.advance(0.5);
    for (const auto& [seconds, colour] :
         {std::pair{20, Color{57, 255, 97}}, {15, {57, 255, 97}}, {10, {255, 242, 57}}, {5, {255, 57, 57}}}) {
        EXPECT_EQ(text(2, "loadingTimerValue"), std::to_string(seconds));
        EXPECT_EQ(head(2).get<Label>("loadingTimerValue").style().color, colour);
        EXPECT_NEAR(head(2).get<RadialTimer>("progressNow").percent(), 5 * seconds - 2.5, 1);
        app.advance(5);
    }
    EXPECT_FALSE(head(2).get("loadingTimer").shown());
}

TEST_F(RummySeats, TheLastSecondsTickOnMyTurnAloneAndEndWithTheSeat) {
    const auto ticksIn = [&](int seconds) {
        int ticks = 0;
        for (; seconds > 0; --seconds) {
            audio().stopAll();
            app.advance(1);
            ticks += audio().isPlaying(ClockEff);
        }
        return ticks;
    };
    const auto start = [&](int turn, int seconds) {
        RmGameData->curOptPosState = turn;
        post(EVENT_REFRESH_MUTEX_CLOCK_STATUS, {true, 2, seconds});
    };
    start(MY_VID, 9);
    EXPECT_EQ(ticksIn(12), 6);
    start(2, 9);
    EXPECT_EQ(ticksIn(12), 0);
    start(MY_VID, -3);
    EXPECT_EQ(ticksIn(3), 1);
    start(MY_VID, 4);
    head(2).removeFromParent();
    EXPECT_EQ(ticksIn(3), 0);
    start(MY_VID, 4);
    EXPECT_EQ(seat(2).headImgView(), nullptr);
}

TEST_F(RummySeats, EachEventReachesTheSeatsThatItConcerns) {
    post(EVENT_REFRESH_COEXIST_CLOCK_STATUS, {true, 1, 30});
    post(EVENT_REFRESH_COEXIST_CLOCK_STATUS, {true, 2, 20});
    post(EVENT_REFRESH_COEXIST_CLOCK_STATUS, {false, 3});
    EXPECT_THAT(all("loadingTimerValue"), ElementsAre("30", "20", ""));
    post(EVENT_REFRESH_MUTEX_CLOCK_STATUS, {true, 3, 15});
    EXPECT_THAT(all("loadingTimerValue"), ElementsAre("", "", "15"));
    post(EVENT_REFRESH_MUTEX_CLOCK_STATUS, {false, 3, 15});
    EXPECT_THAT(all("loadingTimerValue"), Each(""));

    post(EVENT_REFRESH_DROP_STATUS, {true, 2, 40});
    EXPECT_THAT(all("dropState"), ElementsAre("", "Drop\n40", ""));
    post(EVENT_REFRESH_DROP_STATUS, {.pStatus = false});
    EXPECT_THAT(all("dropState"), Each(""));

    RmGameData->RemainScore = 95;
    post(EVENT_REFRESH_SCORE_STATUS);
    EXPECT_THAT(all("score"), ElementsAre("80", "", ""));
}

TEST_F(RummySeats, LargeBalancesShowInThousands) {
    for (const auto& [gold, shown] : {std::pair{999'999, "9999.99"}, {1'000'000, "10K"}, {2'050'000, "20.5K"}}) {
        head(1).refreshGold(gold);
        EXPECT_EQ(text(1, "self/gold"), shown);
    }
}

TEST_F(RummySeats, AChipChangesTheBalanceForGoodAndItsAmountStaysInSight) {
    const int nodes = Node::liveCount();
    seat(2).AnimationLostChip(-500);
    seat(3).AnimationWinChip(250);
    seat(3).AnimationWinner();
    RmTablePlayerBase::AnimationWin();
    app.advance(0.4);
    EXPECT_THAT(all("nameBg/gold"), ElementsAre("", "10", "10"));
    app.advance(1);
    EXPECT_THAT(app.texts(), IsSupersetOf({"-5", "+2.5"}));
    EXPECT_TRUE(onScreen(*app.find<BitmapLabel>()));

    seat(2).updatePlayerInfo(seat(2).playerInfo());
    EXPECT_THAT(all("nameBg/gold"), ElementsAre("", "5", "12.5"));
    app.advance(1);
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(RummySeats, AVacatedSeatShowsEmptyAndRemembersItsPlayer) {
    seat(2).updatePlayerInfo();
    EXPECT_FALSE(head(2).get("head").shown() || head(2).get("nameBg").shown());
    EXPECT_EQ(seat(2).getNickName(), "Kabir");
    EXPECT_EQ(seat(2).getServerTablePos(), 2);
}

TEST_F(RummySeats, NewTalkReplacesTheOld) {
    seat(1).systemChat(99);
    seat(1).showExpression(1);
    app.advance(1.5);
    EXPECT_EQ(text(1, "chatTextBg/text"), "99");

    seat(1).systemChat(4);
    seat(1).showExpression(12);
    seat(1).showExpression(13);
    app.advance(0.1);
    EXPECT_EQ(head(1).get<Skeleton>("expressionAct").playing(), GAME_EXPRESSION_ACTION.back());
    app.advance(2.8);
    EXPECT_FALSE(head(1).find("expressionAct"));
    EXPECT_EQ(text(1, "chatTextBg/text"), GAME_CHAT_CONTENT[3]);
    EXPECT_TRUE(onScreen(head(1).get("chatTextBg")));
    app.advance(0.2);
    EXPECT_EQ(text(1, "chatTextBg/text"), "");
}

TEST_F(RummySeats, EveryPropFliesToItsTargetAndBurstsThere) {
    for (const int itemID : {10001, 10002, 10003, 10004, 7}) {
        seat(2).showInteractiveFace(seat(3).headPos(), itemID, 2);
        app.advance(1.2);
        const auto* prop = app.find<Skeleton>();
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->worldPosition(), seat(3).headPos());
        EXPECT_EQ(prop->playing(), "animation2") << itemID;
        app.advance(1.9);
        EXPECT_FALSE(app.find<Skeleton>());
    }
}

} // namespace
} // namespace zq::rummy
