#pragma once

#include "app/global/GameGlobal.h"
#include "app/language/Language.h"
#include "app/msg/Records.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/io/KeyValueStore.h"

#include <gmock/gmock.h>

namespace zq {

struct LobbyFixture : testing::Test {
    LobbyFixture() { app.scene(); }

    /// Taps, and lets a popup open or close.
    void click(std::string_view name) {
        app.tap(name);
        app.settle();
    }
    static void signIn(std::string name = "Asha", int headImg = 3) {
        GamePlayerVO player{.playerName = std::move(name), .headImg = headImg};
        player.playerIndex = 4821;
        g_gameGlobal->setMyselfInfo(player);
    }
    static void setParameter(int id, std::string value) {
        g_gameGlobal->updateSystemPara({.paraID = id, .valueStr = std::move(value)});
    }

    AppDriver app;
};

} // namespace zq
