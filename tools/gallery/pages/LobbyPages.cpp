/*
 * Adds the lobby pages, nearly all of them reached by showing LobbyScene and tapping named buttons
 * in order. Pages with a known player call signIn first, which writes to g_gameGlobal before the
 * scene is made, and the guest pages leave that out. The marquee and the settings at the table are
 * opened over a room instead.
 */
#include "app/global/GameGlobal.h"
#include "app/lobby/LobbyScene.h"
#include "app/lobby/PaoMaDengView.h"
#include "app/lobby/SettingLayer.h"
#include "app/msg/Records.h"
#include "driver/RecordingConnection.h"
#include "engine/ui/EditBox.h"
#include "gallery/Pages.h"

namespace zq {
namespace {

// Taps run in list order, and a later one may need what an earlier one opened, as with kycBtn,
// xlBtn and btn_2. An empty list leaves the plain lobby.
void tapThrough(AppDriver& app, const std::vector<std::string>& buttons) {
    app.show<LobbyScene>();
    app.tapEach(buttons);
}

Page afterTaps(std::string name, std::vector<std::string> buttons) {
    return {std::move(name), [buttons](AppDriver& app) { tapThrough(app, buttons); }};
}

void signIn() {
    GamePlayerVO player{.playerName = "Asha", .headImg = 4};
    player.playerIndex = 482113;
    g_gameGlobal->setMyselfInfo(player);
    g_gameGlobal->setBundlingPhoneNum("9000000001");
}

void showProfile(AppDriver& app) {
    signIn();
    tapThrough(app, {"playerPanel"});
}

void showChat(AppDriver& app) {
    // The connection needs a name to last until the end of the function, as an unnamed temporary
    // would be gone before the lobby is shown. The lobby-support-offline page makes the same tap
    // without a connection.
    const RecordingConnection link;
    signIn();
    tapThrough(app, {"btnService"});
    // Messages are listed newest first, from 11:43 back to 11:40. Those with sendId 1 are the
    // player's own, and the reply from support leaves the field at its default.
    receive(CustomerLogAck{
        .list = {
            {.createTime = "2026-01-15 11:43", .content = "Got it, thank you!", .sendId = 1},
            {.createTime = "2026-01-15 11:42",
             .content = "A pure sequence is three or more cards of one suit in a row, made without a joker. You "
                        "need at least one, and a second sequence, before you can declare."},
            {.createTime = "2026-01-15 11:40", .content = "Hello, why was my declaration invalid?", .sendId = 1}}});
    app.get<EditBox>("msg_Input").setText("One more thing:\nmay a joker stand in a set?\nAnd in the second sequence?");
}

void showMarquee(AppDriver& app) {
    // The view takes no argument, so the message is stored before it opens. Time then runs for 8
    // seconds before overRoom settles the page.
    g_gameGlobal->setPaoMaDengMsg("Welcome to Zelqorix! Enjoy your game.");
    app.open<PaoMaDengView>();
    app.advance(8);
}

} // namespace

void addLobbyPages(Pages& pages) {
    pages.push_back(afterTaps("lobby", {}));
    pages.push_back(afterTaps("lobby-shop", {"btnAddCash"}));
    pages.push_back(afterTaps("lobby-settings", {"btnSetting"}));
    pages.push_back(afterTaps("lobby-kyc", {"kycBtn"}));
    pages.push_back(afterTaps("lobby-kyc-documents", {"kycBtn", "xlBtn", "btn_2"}));
    pages.push_back(afterTaps("lobby-profile-guest", {"playerPanel"}));
    pages.push_back({"lobby-profile", showProfile});
    pages.push_back(afterTaps("lobby-support-offline", {"btnService"}));
    pages.push_back({"lobby-support", showChat});
    pages.push_back(overRoom("marquee", showMarquee));
    pages.push_back(overRoom("settings-at-table", [](AppDriver& app) { app.open<SettingLayer>(true); }));
}

} // namespace zq
