// The client as the program runs it, with a report of how far it has come.
// Usage: client_run DATA_DIR login|lobby|table|teenpatti [WIDTHxHEIGHT]
#include "app/boot/Client.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/zelqorix/rummy/script/RmScriptedRound.h"
#include "driver/RecordingConnection.h"
#include "driver/TeenPattiSamples.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"

#include <cstdio>

// The real client loop is driven here, and the frame callback does the extra work: it waits for
// the login scene to be staged, reports it, then moves on towards the goal.
int main(int argc, char** argv) {
    using namespace zq;
    if (argc != 3 && argc != 4)
        return 1;
    const std::string_view goal = argv[2];
    int width = static_cast<int>(kDesignSize.width), height = static_cast<int>(kDesignSize.height);
    // Both numbers must be read: "1920x1080" gives 2 and passes, while "1920" gives 1 and ends the
    // program.
    if (argc == 4 && std::sscanf(argv[3], "%dx%d", &width, &height) != 2)
        return 1;
    Engine engine({.writablePath = argv[1], .frameSize = {static_cast<float>(width), static_cast<float>(height)}});
    const Client client("{}");

    teenpatti::samples::Croupier croupier(g_gameConstant::GAME_PLAY_RULE_ZQX_TF);
    int bets = 0;
    const auto bet = [&] {
        // Counting first keeps bettor and next player one seat apart within 1 to 5: bets = 4 bets
        // for seat 5 and passes the turn to seat 1.
        ++bets;
        receive(croupier.bet(bets % 5 + 1));
        receive(croupier.turn((bets + 1) % 5 + 1));
    };
    // A full table of five, its pot filled with chips, and then a bet a second.
    const auto fillTeenPattiTable = [&] {
        constexpr int kChips = 150;
        receive(croupier.joinAnswer());
        receive(croupier.deal());
        const auto chips = [] {
            const Node* pot = director().runningScene()->find("panel_bet");
            return pot ? std::ssize(pot->children()) : 0;
        };
        // Capped at 1500 bets, since chips() stays 0 while the running scene has no "panel_bet".
        for (int i = 0; i < 10 * kChips && chips() < kChips; ++i)
            bet();
        std::fprintf(stderr, "%td chips in the pot\n", chips());
        return scheduler().every(1, bet);
    };

    // Declared after `croupier` and `bets`, which the scheduled work reaches by reference, so both
    // subscriptions are destroyed first.
    Subscription later, betting;
    bool shown = false;
    engine.run([&] {
        client.betweenFrames();
        if (shown || director().stagedScene()->name() != Screens::kLoginScene)
            return;
        // Drawn before reporting, so that "shown" follows the drawing of the login scene; the
        // flush gets it at once to a reader on a pipe.
        engine.draw();
        shown = true;
        std::puts("shown");
        std::fflush(stdout);
        if (goal != "login")
            g_gameGlobal->enterLobby();
        if (goal == "table")
            later = scheduler().after(1, [] { rummy::openScriptedTable(); });
        if (goal == "teenpatti")
            later = scheduler().after(1, [&] { betting = fillTeenPattiTable(); });
    });
}
