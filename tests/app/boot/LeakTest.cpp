/*
 * Visits a table many times and checks that nothing piles up: the live nodes, timers, listeners
 * and textures counted at the end must equal those counted at the start. One fixture method does
 * the counting, and each test supplies only a visit, which has to lead back to the lobby.
 */
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/lobby/LobbyScene.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/core/Events.h"
#include "engine/gfx/TextureCache.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

struct Leaks : testing::Test {
    void expectNoneAfter(int rounds, const std::function<void()>& visitTable) {
        const auto census = [&] {
            visitTable();
            app.advance(3);
            EXPECT_TRUE(app.find<LobbyScene>());
            // The cache holds on to whichever cards were dealt. Listeners of the link and the queued bus count as
            // nodes.
            textures().removeUnused();
            return std::map<std::string, std::size_t>{{"nodes", Node::liveCount()},
                                                      {"timers", scheduler().taskCount()},
                                                      {"listeners", events().listenerCount()},
                                                      {"textures", Texture::liveCount()}};
        };
        g_gameGlobal->enterLobby();
        app.settle();
        // A census makes a visit of its own before it counts, so what a first visit loads and
        // keeps is already in the starting numbers. For 20 rounds that makes one visit here, 19 in
        // the loop and one in the last census.
        const auto before = census();
        for (int round = 1; round < rounds; ++round) {
            visitTable();
            app.settle();
        }
        EXPECT_EQ(census(), before);
    }

    AppDriver app;
};

TEST_F(Leaks, NoneAfterManyVisitsToTheRummyTable) {
    expectNoneAfter(200, [this] {
        app.tap("btnRummy");
        app.advance(2);
        app.tap("btnBackLobby");
        app.settle();
        app.tap("confirmBtn");
    });
}

TEST_F(Leaks, NoneAfterManyVisitsToTheTeenPattiTable) {
    expectNoneAfter(20, [this] {
        teenpatti::samples::Croupier table(g_gameConstant::GAME_PLAY_RULE_ZQX_TF);
        receive(table.joinAnswer());
        receive(table.deal());
        receive(table.bet(2));
        app.advance(1);
        g_gameGlobal->backToLobby();
    });
}

} // namespace
} // namespace zq
