/*
 * Defines overRoom, on which pages in the other groups are built, and adds the pages for widgets,
 * art, and the shared boxes, toasts and waits. overRoom puts a room beneath what it opens, and
 * overLobby does the same with the lobby scene. Both return a name with a builder, so the scene is
 * made when the page is built and not when it is registered.
 */
#include "gallery/Pages.h"

#include "app/global/Notices.h"
#include "app/global/ui/WaitLoading.h"
#include "app/language/Language.h"
#include "app/lobby/LobbyScene.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Button.h"

namespace zq {
namespace {

void showWidgets(AppDriver& app) {
    // The tabs act as a radio group: the clicked one is disabled and the others are enabled. Each
    // handler keeps its own copy of the vector, as the local one is gone by the time of a click.
    // Every child of the tabs node must be a Button, or the cast to a reference throws.
    const std::vector<Node*> tabs = app.show<Layout>("kit/Widgets.csb").get("tabs").children();
    for (Node* chosen : tabs) {
        chosen->onClick([=] {
            for (Node* tab : tabs)
                dynamic_cast<Button&>(*tab).setEnabled(tab != chosen);
        });
    }
}

constexpr auto kLongText = "The tables close for maintenance on Sunday from 03:00 to 04:00. A round that is under way "
                           "at that time is played to its end, and no new round is dealt.\n\n"
                           "Your balance and your bonuses are not affected. Withdrawals that you ask for during this "
                           "hour are handled as soon as we are back.";

/// Boxes, toasts and waits as a player meets them: over the lobby.
Page overLobby(std::string name, std::function<void()> open) {
    return {std::move(name), [open](AppDriver& app) {
                app.show<LobbyScene>();
                // The lobby settles first, so the box or toast opens over a scene that has come to
                // rest.
                app.settle();
                open();
                app.settle();
            }};
}

} // namespace

// The callback is stored and run later, so it must capture locals by value. It need not settle, as
// that is done after it returns.
Page overRoom(std::string name, std::function<void(AppDriver&)> open) {
    return {std::move(name), [open](AppDriver& app) {
                showRoom(app);
                open(app);
                app.settle();
            }};
}

void addFramePages(Pages& pages) {
    pages.push_back({"widgets", showWidgets});
    pages.push_back({"art", [](AppDriver& app) {
                         app.show<Layout>("kit/Showcase.csb");
                         app.advance(0.45);
                     }});
    pages.push_back(overLobby("toast", [] { ShowToastMsg(Language::COPY_SUCCEED); }));
    pages.push_back(overLobby("box-confirm", [] { ShowConfirmBox(Language::TIPS_NETEORRN); }));
    pages.push_back(overLobby("box-confirm-cancel", [] { ShowConfirmCancelBox(Language::isExitGame); }));
    pages.push_back(overLobby("loading", [] { LoadingView::open(); }));
    pages.push_back(overLobby("toast-long", [] { ShowToastMsg(kLongText); }));
    pages.push_back(
        overLobby("box-forced", [] { ShowForceConfirmBox(Language::other_login, {.closeBtnVisible = false}); }));
    pages.push_back(overLobby("wait-loading", [] { showWaitLoading(); }));
    pages.push_back(overLobby("mail", [] { showMailPopView({.title = "Planned maintenance", .content = kLongText}); }));
    pages.push_back(overLobby("club-invite", [] { createClubInvitePopView({.srcPlayerIndex = 20004821}); }));
}

} // namespace zq
