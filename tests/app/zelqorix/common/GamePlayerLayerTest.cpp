/*
 * Opens the popup of a seated player and checks what it shows, what a tap on a prop sends, and
 * when the cooldown holds taps back. The cooldown runs outside the popup, so it may start before
 * open().
 */
#include "app/zelqorix/common/GamePlayerLayer.h"

#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/zelqorix/common/PropCooldown.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/ui/Gauges.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using namespace testing;

struct PlayerPopup : Test {
    PlayerPopup() { g_gameGlobal->setPropList({{10009}, {10003}, {10001}, {10007}, {10004}, {10002}}); }
    void open() { app.open<GamePlayerLayer>(SimplePlayer{.playerName = "Meena Kumari", .tablePos = 3}, nullptr); }

    AppDriver app;
    RecordingConnection wire;
};

TEST_F(PlayerPopup, ThrowsOneOfTheFirstFourPropsAtItsPlayer) {
    open();
    EXPECT_EQ(app.text("bg/name"), "Meen..");
    // The buttons follow the order of the ids, not of the list: 10001, 10002, 10003, 10004. The
    // fourth is 10004, though 10007 is fourth in the list.
    app.tap("propBtn_4");
    const auto talk = wire.last<TalkingInGameMsg>();
    EXPECT_THAT((std::array{talk.msgType, talk.msgNo, talk.unused0}), ElementsAre(4, 10004, 3));
    EXPECT_FALSE(app.find<GamePlayerLayer>());

    g_gameGlobal->setPropList({{10002}});
    open();
    EXPECT_TRUE(app.shows("propBtn_1"));
    EXPECT_FALSE(app.shows("propBtn_2"));
}

TEST_F(PlayerPopup, TheCooldownBlocksThePropsForTenSecondsFromTheFirstThrow) {
    startPropCooldown();
    open();
    app.tap("propBtn_1");
    EXPECT_EQ(app.toast(), Language::GAME_EXPRESSION_CD);

    app.advance(6.7);
    startPropCooldown();
    // About 7 of the 10 seconds are over, so 30 percent is left; had the second start counted, it
    // would be near 100.
    EXPECT_NEAR(app.get<RadialTimer>("propBtn_2/progressNow").percent(), 30, 1);
    app.advance(2.8);
    app.tap("propBtn_1");
    EXPECT_THAT(wire.all(), IsEmpty());

    app.advance(0.3);
    EXPECT_FALSE(g_gameGlobal->getHuDongCountDown() || app.shows("progressNow"));
    app.tap("propBtn_1");
    EXPECT_THAT(wire.all(), SizeIs(1));
}

TEST(NumberedAvatar, WrapsRoundIntoTheTwentyFourPictures) {
    // Multiples of 24 give 24, not 0. The C++ remainder of -1 by 24 is -1, which must be shifted
    // up to 23.
    for (const auto& [number, picture] : {std::pair{0, 24}, {1, 1}, {24, 24}, {25, 1}, {48, 24}, {-1, 23}})
        EXPECT_EQ(numberedAvatar(number), "kw_common/res/head/" + std::to_string(picture) + ".png");
}

} // namespace
} // namespace zq
