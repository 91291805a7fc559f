/*
 * Tests two stores of server messages: FixGlobal holds table messages until a view asks for them
 * and then replays them once, while MsgCache keeps the newest message of selected commands. The
 * spy tables note each replayed call as a word, which makes the order visible.
 */
#include "DispatchFixture.h"
#include "app/msg/LinkMsgs.h"
#include "app/network/FixGlobal.h"
#include "app/network/MsgCache.h"

namespace zq {
namespace {

using enum Cmd;
using test::Calls, test::SpyTable;
using testing::ElementsAre, testing::IsEmpty;

TEST(EarlyTableMessages, GoToTheirOwnViewInOrderOfArrivalAndAreThenForgotten) {
    AppDriver app;
    Calls calls, otherCalls;
    auto& view = app.scene().add<SpyTable>(&calls);
    auto& other = app.scene().add<SpyTable>(&otherCalls);
    std::vector<Cmd> replayed;
    const auto replay = [&](const Message& message) { replayed.push_back(message.cmd()); };

    FixGlobal cache;
    cache.saveNoEnterMsg(PlayerTableOperationMsg{});
    cache.saveNoEnterMsg(PlayerOperationNotifyMsg{}, Weak<Node>(other));
    // An entry with its own handler goes to that handler and not to the view, so no "deal" appears
    // among the calls.
    cache.saveNoEnterMsg(PokerGameStartMsg{}, {}, replay);
    cache.saveNoEnterMsg(PokerGameStartMsg{});
    cache.saveNoEnterMsg(PlayerOperationNotifyMsg{}, Weak<Node>(view));
    cache.handleCacheMsg(&view);
    // The entry without a view counts for the table that asks and gives "move"; the one meant for
    // other is skipped; the last gives "turn".
    EXPECT_THAT(calls, ElementsAre("move", "turn"));
    EXPECT_THAT(replayed, ElementsAre(MSG_GAME_POKER_START_GAME));

    cache.handleCacheMsg(&other);
    EXPECT_THAT(otherCalls, IsEmpty()) << "a replay forgets the entries of other views too";

    // Switched off, it stores nothing, so the replay adds no call.
    FixGlobal off(false);
    off.saveNoEnterMsg(PlayerTableOperationMsg{});
    off.handleCacheMsg(&view);
    EXPECT_THAT(calls, ElementsAre("move", "turn"));
}

TEST(LatestMessages, KeepOnlyTheNewestOfTheCommandsThatMatter) {
    MsgCache cache;
    EXPECT_TRUE(MsgCache::needCache(MSG_GAME_LOGIN_ACK));
    EXPECT_FALSE(MsgCache::needCache(MSG_GAME_PLAYER_OPERATION_NOTIFY));
    cache.addOneMsg(LoginMsgAck{.bigGift = "first"});
    cache.addOneMsg(LoginMsgAck{.bigGift = "second"});
    ASSERT_EQ(cache.getAllMsgByCmd(MSG_GAME_LOGIN_ACK).size(), 1u);
    EXPECT_EQ(cache.getMsgByCmd(MSG_GAME_LOGIN_ACK)->as<LoginMsgAck>()->bigGift, "second");

    cache.cleanMsgByCmd(MSG_GAME_LOGIN_ACK);
    EXPECT_FALSE(cache.getMsgByCmd(MSG_GAME_LOGIN_ACK));
    EXPECT_THAT(cache.getAllMsgByCmd(MSG_GAME_LOGIN_ACK), IsEmpty());
    // A command that is not cached gives an empty result, not an error.
    EXPECT_FALSE(cache.getMsgByCmd(MSG_GAME_PLAYER_OPERATION_NOTIFY));
}

} // namespace
} // namespace zq
