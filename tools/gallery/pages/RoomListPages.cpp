/*
 * Builds the room list pages for several games from one sample answer. roomList sets the player's
 * gold, shows RoomTableView for a rule and a type, and then delivers the tiers, in that order. The
 * last two pages skip the answer: one has no game chosen and the other is still waiting.
 */
#include "gallery/Pages.h"

#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/lobby/rooms/RoomTableView.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/Records.h"
#include "driver/RecordingConnection.h"

#include <fmt/core.h>

namespace zq {
namespace {

using namespace g_gameConstant;

GameGetGoldGameListMsgAck sampleTiers() {
    GameGetGoldGameListMsgAck answer;
    // Level 4 marks a practice tier, and level 1 seats two players where the rest seat five. The
    // details travel as JSON inside a string, so the outer braces are doubled for fmt, which
    // prints the bool as true or false.
    const auto addTier = [&answer](Amount boot, int level) {
        answer.gameList.push_back(
            {.dizhu = boot,
             .minLimit = boot * 80,
             .playerNum = level == 1 ? 2 : 5,
             .deserved = fmt::format(R"({{"isPratice": {}, "level": {}, "maxChaal": 128, "maxPot": 1024}})", level == 4,
                                     level)});
    };
    // Levels go up after every second boot and stop at 3: 10 and 50 get level 1, 100 and 300 level
    // 2, and 1000, 5000 and 20000 level 3.
    for (int i = 0; const Amount boot : {10, 50, 100, 300, 1000, 5000, 20000})
        addTier(boot, std::min(1 + i++ / 2, 3));
    addTier(100, 4);
    return answer;
}

Page roomList(std::string name, int gameRule, int gameType = RoomTableView::kCash) {
    return {std::move(name), [=](AppDriver& app) {
                // This balance falls between two limits: boot 300 asks for 24000 and boot 1000 for
                // 80000, so the tiers fall on both sides of it.
                g_gameGlobal->getMyselfInfo().gold = 30000;
                app.show<RoomTableView>(gameRule, gameType);
                receive(sampleTiers());
            }};
}

} // namespace

void addRoomListPages(Pages& pages) {
    pages.push_back(roomList("rooms-teenpatti", GAME_PLAY_RULE_ZQX_TF));
    pages.push_back(roomList("rooms-joker-practice", GAME_PLAY_RULE_ZQX_JOKER, RoomTableView::kPractice));
    pages.push_back(roomList("rooms-ak47", GAME_PLAY_RULE_ZQX_AK47));
    pages.push_back(roomList("rooms-rummy", GAME_PLAY_RULE_ZQX_RUMMY));
    pages.push_back({"rooms-no-game", [](AppDriver& app) { app.show<RoomTableView>(); }});
    pages.push_back({"rooms-loading", [](AppDriver& app) {
                         // The connection is named so that it lives while the view is shown. No
                         // tiers are delivered, which keeps the list loading.
                         const RecordingConnection connection;
                         app.show<RoomTableView>(GAME_PLAY_RULE_ZQX_TF);
                     }});
}

} // namespace zq
