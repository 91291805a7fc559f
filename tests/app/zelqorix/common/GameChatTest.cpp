/*
 * Opens the chat panel in a driven app, taps its entries and reads from a recording connection
 * what was sent. A choice sends my seat and sex from g_gameGlobal, which must be set beforehand,
 * and closes the panel, so the next choice needs a new open().
 */
#include "app/zelqorix/common/GameChat.h"

#include "app/global/GameGlobal.h"
#include "app/msg/TableMsgs.h"
#include "app/zelqorix/rummy/model/RmConstant.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using rummy::RmConstant::GAME_CHAT_CONTENT;
using namespace testing;

struct Chat : Test {
    void open() { app.open<GameChat>(GAME_CHAT_CONTENT); }
    AppDriver app;
};

TEST_F(Chat, SendsTheNumberOfTheChosenEntryAndCloses) {
    RecordingConnection wire;
    g_gameGlobal->setMyTablePos(3);
    g_gameGlobal->setMyselfInfo({.sex = 1});
    const auto said = [&] {
        const auto talk = wire.last<TalkingInGameMsg>();
        return std::array{talk.playerPos, talk.playerSex, talk.msgType, talk.msgNo};
    };

    open();
    app.tap("expression");
    app.tap("expression_12");
    EXPECT_THAT(said(), ElementsAre(3, 1, 1, 12));
    EXPECT_FALSE(app.find<GameChat>());

    open();
    // The text page shows at first, so its own tab takes no touch until the other page is open.
    EXPECT_FALSE(app.get("chatBtn").touchEnabled());
    app.tap("expression");
    EXPECT_THAT(app.texts(), IsEmpty());
    app.tap("chatBtn");
    EXPECT_THAT(app.texts(), ElementsAreArray(GAME_CHAT_CONTENT));
    app.tap("text_7");
    EXPECT_THAT(said(), ElementsAre(3, 1, 2, 7));
}

TEST_F(Chat, ATouchThatEndsBesideItClosesItAndReachesNothingElse) {
    int tableTaps = 0;
    app.scene().onClick([&] { ++tableTaps; });
    open();
    const Rect panel = app.get("chatBg").worldBox();
    // 6 units inside the left edge: a touch that starts and ends there keeps the panel open.
    const Vec2 rim{panel.x + 6, panel.center().y};
    app.tapAt(rim);
    ASSERT_TRUE(app.find<GameChat>());
    app.drag(rim, {100, 100});
    EXPECT_FALSE(app.find<GameChat>());
    EXPECT_EQ(tableTaps, 0);
}

} // namespace
} // namespace zq
