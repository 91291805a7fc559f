#include "app/lobby/LobbyScene.h"

#include "LobbyFixture.h"
#include "app/global/AudioMgr.h"
#include "app/global/Config.h"
#include "app/global/EventMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/Notices.h"
#include "app/global/UserData.h"
#include "app/lobby/EntryPopups.h"
#include "app/lobby/SettingLayer.h"
#include "app/lobby/activity/DailySignActivity.h"
#include "app/lobby/activity/FirstRechangeActivity.h"
#include "app/lobby/gameEnternce.h"
#include "app/lobby/profile/KycLayer.h"
#include "app/lobby/profile/UserInfoLayer.h"
#include "app/lobby/referral/TrelvaneLayer.h"
#include "app/lobby/rooms/RoomTableView.h"
#include "app/lobby/shop/ShopLayera.h"
#include "app/lobby/support/ServiceLayer.h"
#include "app/lobby/withdraw/WithdrawLayer.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/ActivityMsgs.h"
#include "app/msg/LobbyMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "app/network/SignStatus.h"
#include "app/update/UpdateScene.h"
#include "app/zelqorix/rummy/RmGameBaseView.h"
#include "app/zelqorix/teenpatti/TpGameBaseView.h"
#include "driver/RummySamples.h"
#include "engine/core/Clock.h"
#include "engine/io/Http.h"
#include "host/NativeBridge.h"
#include "support/HttpServer.h"

#include <fmt/core.h>

namespace zq {
namespace {

using namespace g_gameConstant;
using Entry = LobbyScene::Entry;

template <class View>
Node* shown(const AppDriver& app) {
    return app.find<View>();
}

struct Lobby : LobbyFixture {
    LobbyScene& enter() {
        g_gameGlobal->enterLobby();
        app.settle();
        return app.get<LobbyScene>("lobbyView");
    }
    static std::string fromNow(int seconds) {
        return formatLocalTime("%Y-%m-%d %H:%M:%S", wallClock().seconds() + seconds);
    }
    static std::string activity(std::string_view end, std::string_view entry = "1") {
        return fmt::format(R"({{"sxEnd": "{}", "actvitRuKou": "{}", "list": []}})", end, entry);
    }
    void endLogin() {
        GlobalEventManager->onEvent(game_login_ended);
        app.settle();
    }
};

TEST_F(Lobby, ThePanelShowsAKeptLocalIdAndAFixedBalance) {
    enter();
    const std::string id = app.text("id");
    EXPECT_THAT(id, testing::MatchesRegex("2000[1-9][0-9]{3}"));
    EXPECT_FALSE(g_gameGlobal->getIsFirstLogin());

    signIn();
    g_gameGlobal->getMyselfInfo().gold = 777;
    enter();
    EXPECT_EQ(app.text("name"), id);
    EXPECT_EQ(app.text("gold"), "20000");

    store().setString("userId", "any text");
    EventMgr->dispatch(EventType::ON_PLAYER_INFO_CHANGED);
    EXPECT_EQ(app.text("id"), "any text");
}

TEST_F(Lobby, EachButtonOpensItsPopupWhichClosesAgain) {
    const struct {
        const char* button;
        Node* (*popup)(const AppDriver&);
        const char* close = "btnClose";
    } cases[] = {{"btnAddCash", shown<ShopLayera>},
                 {"btnAddCash2", shown<ShopLayera>},
                 {"btnWithdraw", shown<WithdrawLayer>},
                 {"kycBtn", shown<KycLayer>},
                 {"btnService", shown<ServiceLayer>},
                 {"playerPanel", shown<UserInfoLayer>},
                 {"btnSetting", shown<SettingLayer>, "closeBtn"}};
    enter();
    for (const auto& [button, popup, close] : cases) {
        click(button);
        ASSERT_TRUE(popup(app)) << button;
        EXPECT_ANY_THROW(app.tap("btnRummy")) << button << " lets touches through";
        click(close);
        EXPECT_FALSE(popup(app)) << button;
    }
    click("btnMail");
    EXPECT_EQ(app.toast(), Language::feature_come_soon);
}

TEST_F(Lobby, AnOpenPopupBlocksTheEntriesUnlessItIsTheProfile) {
    LobbyScene& lobby = enter();
    click("playerPanel");
    lobby.universalTouchEvent(Entry::kyc);
    ASSERT_TRUE(app.find<KycLayer>());

    lobby.universalTouchEvent(Entry::mail);
    lobby.universalTouchEvent(Entry::rummy);
    app.settle();
    EXPECT_EQ(app.toast(), "");
    EXPECT_FALSE(app.find<rummy::RmGameBaseView>());
}

TEST_F(Lobby, TheRummyButtonLeavesForTheOfflineTableAndNothingReachesTheOldLobby) {
    LobbyScene& lobby = enter();
    EXPECT_EQ(LobbyScene::getInstance(), &lobby);
    const RecordingConnection link;
    click("btnRummy");
    EXPECT_TRUE(app.find<rummy::RmGameBaseView>());
    EXPECT_THAT(link.sent<RequestStartGameMsg>(), testing::IsEmpty());
    EXPECT_FALSE(g_gameGlobal->getGameScene());
    EXPECT_FALSE(g_gameGlobal->getLobbyView());
    EXPECT_FALSE(LobbyScene::getInstance());
    EXPECT_FALSE(EventMgr->hasListener(EventType::ON_PLAYER_INFO_CHANGED.name));

    enter();
    EXPECT_EQ(g_AudioMgrInst->getBgAudioUrl(), "sound/lobby_bg.mp3");
}

TEST_F(Lobby, AJoinAnswerCoversTheLobbyWhichRegistersAgainAfterwards) {
    LobbyScene& lobby = enter();
    const RecordingConnection link;
    auto join = rummy::samples::joinAnswer();
    join.MainGamePlayRule = GAME_PLAY_RULE_ZQX_RUMMY;
    receive(join);
    app.settle();
    EXPECT_TRUE(app.find<rummy::RmGameBaseView>("gameBase"));

    g_gameGlobal->backToLobby();
    app.settle();
    EXPECT_EQ(g_gameGlobal->getLobbyView(), &lobby);
}

TEST_F(Lobby, AnAccountSwitchIsAnnouncedOnce) {
    g_UserDataTable->userModeChanged = 1;
    enter();
    EXPECT_EQ(app.toast(), "");
    app.settle();
    EXPECT_EQ(app.takeToast(), Language::SWITCH_SUCCEED);
    enter();
    app.settle();
    EXPECT_EQ(app.toast(), "");
}

TEST_F(Lobby, TheEntriesWithoutAButtonLeadToTheirScreens) {
    setParameter(para::kDailySign, activity(fromNow(60)));
    setParameter(para::kOpenGames, std::to_string(GAME_PLAY_RULE_ZQX_JOKER));
    const std::pair<Entry, Node* (*)(const AppDriver&)> cases[] = {
        {Entry::bonusTotal, shown<WithdrawLayer>},     {Entry::trelvane, shown<TrelvaneLayer>},
        {Entry::dailyBonus, shown<DailySignActivity>}, {Entry::gift, shown<FirstRechangeActivity>},
        {Entry::joker, shown<RoomTableView>},
    };
    for (const auto& [entry, popup] : cases) {
        LobbyScene& lobby = enter();
        lobby.universalTouchEvent(entry);
        lobby.universalTouchEvent(Entry::setting);
        EXPECT_TRUE(popup(app)) << static_cast<int>(entry);
        EXPECT_FALSE(app.find<SettingLayer>()) << static_cast<int>(entry);
    }

    LobbyScene& lobby = enter();
    lobby.universalTouchEvent(Entry::ak47);
    EXPECT_EQ(app.toast(), Language::game_come_soon);

    const RecordingConnection link;
    g_gameGlobal->setIsInPaiZhuo(true);
    lobby.universalTouchEvent(Entry::joker);
    EXPECT_EQ(link.last<RequestStartGameMsg>().roomID, 2002);
    EXPECT_FALSE(app.find<RoomTableView>());
}

TEST_F(Lobby, TopButtonsShareTheBarEvenly) {
    Node verification, help, record, settings;
    verification.setX(100);
    settings.setX(400);
    const auto sorted = [&] {
        LobbyScene::sortTopBtns({verification, help, record, settings});
        return std::pair(help.position().x, record.position().x);
    };
    EXPECT_EQ(sorted(), std::pair(200.f, 300.f));
    verification.setVisible(false);
    EXPECT_EQ(sorted(), std::pair(100.f, 250.f));
}

TEST_F(Lobby, TheSignInOpensAfterALoginWhileItIsLiveAndUnclaimed) {
    const struct {
        std::string parameter;
        int mark;
        bool asks, opens;
    } cases[] = {
        {activity(fromNow(600)), 0, true, true},
        {activity(fromNow(600), "0"), 0, true, false},
        {activity(fromNow(600)), 1, false, false},
        {activity(fromNow(-1)), 0, false, false},
        {activity("2099-01-01"), 0, false, false},
        {"[1]", 0, false, false},
        {"not JSON", 0, false, false},
    };
    signIn();
    for (const auto& [parameter, mark, asks, opens] : cases) {
        const RecordingConnection link;
        setParameter(para::kDailySign, parameter);
        store().setInt(todaySignStatusKey(), mark);
        g_gameGlobal->setLobbyPopActivityLoaded(false);
        enter();
        endLogin();
        EXPECT_EQ(!link.sent<GetDailySignDayMsg>().empty(), asks) << parameter;
        EXPECT_EQ(app.find<DailySignActivity>() != nullptr, opens) << parameter;
    }

    setParameter(para::kDailySign, activity(fromNow(600)));
    endLogin();
    EXPECT_FALSE(app.find<DailySignActivity>()) << "only the first login of a run counts";
    setParameter(para::kDailySign, activity(fromNow(0)));
    EXPECT_TRUE(EntryPopups::checkActivityOpenStatues().dailySign) << "the last second is still live";
}

TEST_F(Lobby, TheOffersOpenOnlyForThoseWhomTheyConcern) {
    const auto check = [this] {
        LobbyScene& lobby = enter();
        EntryPopups::showFirstRechargeActivity(lobby);
        EntryPopups::showWithdrawActivity(lobby);
        app.settle();
    };
    setParameter(para::kFirstRecharge, activity(fromNow(600)));
    signIn();
    check();
    EXPECT_TRUE(app.find<FirstRechangeActivity>());
    EXPECT_FALSE(app.find<WithdrawActivity>());

    g_gameGlobal->getMyselfInfo().chargeCount = 1;
    setParameter(para::kWithdrawRules,
                 fmt::format(R"({{"discountStartTime": "{}", "discountEndTime": "{}"}})", fromNow(-60), fromNow(60)));
    check();
    EXPECT_FALSE(app.find<FirstRechangeActivity>());
    EXPECT_TRUE(app.find<WithdrawActivity>());
}

TEST_F(Lobby, AKeptMailShowsOnlyWhenItIsAskedFor) {
    pushMailCache({.content = "Kept for later", .mailId = 2});
    LobbyScene& lobby = enter();
    app.settle();
    EXPECT_EQ(app.boxText(), "");

    EntryPopups::checkMailPopViewCache(lobby);
    app.settle();
    EXPECT_THAT(app.boxText(), testing::HasSubstr("Kept for later"));
}

struct LobbyUpdate : Lobby {
    LobbyUpdate() {
        g_config->G_IS_OPEN_UPDATE = true;
        g_config->G_HOT_UPDATE_URL_LIST.back().url = service.url();
    }
    void publish(int resVersion) {
        service.serve("/version.json",
                      {fmt::format(R"({{"{}": {{"appVersion": 1, "resVersion": {}}}}})", platformName(), resVersion)});
    }

    HttpServer service;
};

TEST_F(LobbyUpdate, ANewerVersionIsOfferedAndLeadsToTheUpdateScene) {
    publish(g_config->G_RES_VERSION);
    enter();
    finishRequests(http());
    EXPECT_EQ(service.requests().size(), 1u);
    EXPECT_EQ(app.boxText(), "");

    publish(g_config->G_RES_VERSION + 1);
    enter();
    finishRequests(http());
    app.settle();
    ASSERT_EQ(app.boxText(), Language::TIPS_NEWVERSIONSDOWNLOAD);
    const AudioId music = g_AudioMgrInst->getBgAudioId();
    ASSERT_EQ(AudioMgr::getState(music), AudioState::PLAYING);
    app.tap("confirmBtn");
    EXPECT_TRUE(app.find<UpdateScene>());
    EXPECT_NE(AudioMgr::getState(music), AudioState::PLAYING);
}

TEST_F(LobbyUpdate, NothingIsAskedWhileUpdatesAreOffNorOfferedAtATable) {
    publish(g_config->G_RES_VERSION + 1);
    g_config->G_IS_OPEN_UPDATE = false;
    LobbyScene& lobby = enter();
    finishRequests(http());
    EXPECT_THAT(service.requests(), testing::IsEmpty());

    g_config->G_IS_OPEN_UPDATE = true;
    lobby.checkHotUpdate();
    g_gameGlobal->switchGameScene(create<Scene>());
    finishRequests(http());
    app.settle();
    EXPECT_EQ(app.boxText(), "");
}

using TableEntryByRule = LobbyFixture;

TEST_F(TableEntryByRule, EachRuleGetsItsTableAndBecomesTheCurrentOne) {
    for (const int rule : {GAME_PLAY_RULE_ZQX_TF, GAME_PLAY_RULE_ZQX_JOKER, GAME_PLAY_RULE_ZQX_AK47}) {
        EXPECT_TRUE(dynamic_cast<teenpatti::TpGameBaseView*>(gameEnternce::enterGame(rule).get())) << rule;
        EXPECT_EQ(g_gameGlobal->getCurMainGameRule(), rule);
    }
    EXPECT_TRUE(dynamic_cast<rummy::RmGameBaseView*>(gameEnternce::enterGame(GAME_PLAY_RULE_ZQX_RUMMY).get()));

    EXPECT_FALSE(gameEnternce::enterGame({}));
    EXPECT_EQ(g_gameGlobal->getCurMainGameRule(), GAME_PLAY_RULE_ZQX_RUMMY);
    EXPECT_EQ(app.toast(), "");

    EXPECT_FALSE(gameEnternce::enterGame(7));
    EXPECT_EQ(g_gameGlobal->getCurMainGameRule(), 7);
    EXPECT_EQ(app.toast(), Language::game_room_error);
}

} // namespace
} // namespace zq
