/*
 * Checks the state that outlives a single scene: the player record, pending rewards, props and
 * wild cards, the shared cache, the event bus, and the names and texts derived from ids. Most
 * tests set a value through GameGlobal or a global helper and read it back by another route, which
 * shows whether callers share the stored object or hold their own.
 */
#include "app/global/EventMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/GameNames.h"
#include "app/global/GlobalCache.h"
#include "app/language/Language.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/Records.h"
#include "app/msg/ShopMsgs.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/io/KeyValueStore.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

struct SessionState : testing::Test {
    AppDriver app;
    GameGlobal& session = *g_gameGlobal;
};

TEST_F(SessionState, ThePlayerIsCopiedInAndHandedOutLive) {
    // The reference is taken before setMyselfInfo and must stay valid: new data is copied into the
    // same object, and a change made through me is seen by the session.
    GamePlayerVO& me = session.getMyselfInfo();
    EXPECT_FALSE(me.isAgent() || me.isPreAgent() || session.isForbidenAgentFunc());

    // Level 22 makes a pre-agent and level 21 an agent; the two exclude each other.
    session.setMyselfInfo({.playerType = 2, .agentLevel = 22});
    EXPECT_TRUE(me.isPreAgent() && !me.isAgent() && session.isForbidenAgentFunc());
    me.agentLevel = 21;
    EXPECT_TRUE(session.getMyselfInfo().isAgent());
}

TEST_F(SessionState, ATurntableRewardStaysPendingUntilItIsClaimedAgain) {
    RecordingConnection server;
    session.setTurntableId("");
    EXPECT_TRUE(server.all().empty());
    // Setting an id claims the reward at once and keeps the id pending. Sharing claims it again
    // and clears it, which makes two messages with id 7; the empty id before sent none.
    session.setTurntableId("7");
    EXPECT_EQ(session.getTurntableId(), "7");
    session.shareTurnTableSucc(session.getTurntableId());
    EXPECT_EQ(session.getTurntableId(), "");
    EXPECT_THAT(server.sent<RewardActivityLotteryMsg>(),
                testing::AllOf(testing::SizeIs(2), Each(testing::Field(&RewardActivityLotteryMsg::rewardId, "7"))));
}

TEST_F(SessionState, PropsAreSortedAndHiddenWildCardsDoNotCount) {
    session.setPropList({{.itemID = 3}, {.itemID = 1}, {.itemID = 2}});
    EXPECT_TRUE(std::ranges::is_sorted(session.getPropList(), {}, &PlayerExpressionItemInfo::itemID));

    // The second argument marks the list as hidden. Card 5 is then a wild card only for callers
    // who ask for hidden ones too, and card 6 is not in the list for anyone.
    session.setCurrentLaiziList({5}, true);
    EXPECT_FALSE(session.isLaiZi(5));
    EXPECT_TRUE(session.isLaiZi(5, true));
    EXPECT_FALSE(session.isLaiZi(6, true));
}

TEST_F(SessionState, NamesFallBackForUnknownIds) {
    using namespace g_gameConstant;
    EXPECT_EQ(getPlayRuleName(GAME_PLAY_RULE_ZQX_AK47), "AK47");
    EXPECT_EQ(getAwardIcon(MATCH_AWARD_TYPE_JIFEN), "awardIcon/icon_jifen.png");
    EXPECT_FALSE(getPlayRuleName(0) || getAwardName(0));
    // An unknown item still gets a text to show, but the call is logged with its call stack so the
    // caller can be found.
    EXPECT_EQ(getItemNameStr({}), "未知奖励");
    EXPECT_NE(app.log.find("call stack: "), std::string::npos);
    EXPECT_EQ(getSubGameType(11), SUBGAME_TYPE_MAHJONG);
    EXPECT_EQ(getSubGameType(12), SUBGAME_TYPE_PUKE);

    setFyType(104, true);
    // The choice is stored per game under the game's id, so 101 is not affected.
    EXPECT_EQ(store().getInt("104_game_sound_kind"), 1);
    EXPECT_TRUE(isFyType(104) && !isFyType(101));
}

TEST_F(SessionState, TheCacheSharesAListUntilItIsCleaned) {
    // Cleaning detaches the list from its key instead of emptying it. Whoever still holds it keeps
    // the element, and the next lookup gets a fresh list.
    const auto held = g_globalCache->getCacheTableByKey("k");
    g_globalCache->getCacheTableByKey("k")->push_back(1);
    g_globalCache->cleanCacheTableByKey("k");
    EXPECT_EQ(held->size(), 1u);
    EXPECT_TRUE(g_globalCache->getCacheTableByKey("k")->empty());

    // The named accessors use the same slot as this key, so a value set one way can be read and
    // cleaned the other way.
    g_globalCache->setCacheDataByKey("autoKey__DeskCachePlayers", 4);
    EXPECT_EQ(std::any_cast<int>(g_globalCache->getCacheData_DeskCachePlayers()), 4);
    g_globalCache->cleanCacheData_DeskCachePlayers();
    EXPECT_FALSE(g_globalCache->getCacheDataByKey("autoKey__DeskCachePlayers").has_value());
}

struct Counter {
    int sum = 0;
    void add(const HandCardSelection& selection) { sum += selection.cardValue; }
    // Removes itself while the bus is calling it, so dispatch must cope with its listeners
    // changing. The 100 makes a second call easy to tell from the card values.
    void once() {
        sum += 100;
        EventMgr->unregistListener(EventType::HAND_CARD_SELECT, this, &Counter::once);
    }
};

TEST_F(SessionState, TheBusCallsEachTargetAndHandlerOnce) {
    constexpr auto key = EventType::HAND_CARD_SELECT;
    Counter first, second;
    EventMgr->registListener(key, &first, &Counter::once);
    // The repeated registration of first is ignored. The first dispatch adds 100 and 1 to first,
    // the second adds 2, giving 103; second gets 1 and 2.
    for (Counter* target : {&first, &first, &second})
        EventMgr->registListener(key, target, &Counter::add);
    EventMgr->dispatch(key, {1});
    EventMgr->dispatch(key, {2});
    EXPECT_EQ(first.sum, 103);
    EXPECT_EQ(second.sum, 3);

    // Removing second twice does no harm, and removing first once is enough although it was
    // registered twice.
    for (Counter* target : {&first, &second, &second})
        EventMgr->unregistListener(key, target, &Counter::add);
    EXPECT_FALSE(EventMgr->hasListener(key.name));
    EventMgr->dispatch(key, {4});
    EXPECT_EQ(second.sum, 3);
}

TEST(LanguageTexts, NameTheCurrencyOfTheBuild) {
    for (const auto& [settings, text] :
         {std::pair{"{}", "Ruppex3"}, {R"({"G_SUPPORT_BLUE_DIAMOND": true})", "蓝钻x3"}}) {
        const AppDriver app(settings);
        EXPECT_EQ(fillText(Language::get_diamond_desc(), 3), text);
    }
    EXPECT_EQ(Language::withdrawResult(4), Language::withdraw_result_4);
    // Results outside the known range give no text instead of reading past the table.
    EXPECT_FALSE(Language::withdrawResult(-1) || Language::withdrawResult(6));
}

} // namespace
} // namespace zq
