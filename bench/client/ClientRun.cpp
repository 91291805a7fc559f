// The client as the program runs it, with a report of how far it has come. Usage: client_run DATA_DIR login|lobby|table
#include "app/boot/Client.h"
#include "app/global/GameGlobal.h"
#include "app/global/Screens.h"
#include "app/zelqorix/rummy/script/RmScriptedRound.h"
#include "engine/Engine.h"
#include "engine/scene/Director.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace zq;
    if (argc != 3)
        return 1;
    const std::string_view goal = argv[2];
    Engine engine({.writablePath = argv[1]});
    const Client client("{}");

    Subscription later;
    bool shown = false;
    engine.run([&] {
        client.betweenFrames();
        if (shown || director().stagedScene()->name() != Screens::kLoginScene)
            return;
        engine.draw();
        shown = true;
        std::puts("shown");
        std::fflush(stdout);
        if (goal != "login")
            g_gameGlobal->enterLobby();
        if (goal == "table")
            later = scheduler().after(1, [] { rummy::openScriptedTable(); });
    });
}
