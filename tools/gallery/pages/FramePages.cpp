#include "gallery/Pages.h"

#include "app/global/Notices.h"
#include "app/global/ui/WaitLoading.h"
#include "app/language/Language.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/Button.h"

namespace zq {
namespace {

void showWidgets(AppDriver& app) {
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

} // namespace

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
    pages.push_back(overRoom("toast", [](AppDriver&) { ShowToastMsg(Language::COPY_SUCCEED); }));
    pages.push_back(overRoom("box-confirm", [](AppDriver&) { ShowConfirmBox(Language::TIPS_NETEORRN); }));
    pages.push_back(overRoom("box-confirm-cancel", [](AppDriver&) { ShowConfirmCancelBox(Language::isExitGame); }));
    pages.push_back(overRoom("loading", [](AppDriver&) { LoadingView::open(); }));
    pages.push_back(overRoom("toast-long", [](AppDriver&) { ShowToastMsg(kLongText); }));
    pages.push_back(overRoom(
        "box-forced", [](AppDriver&) { ShowForceConfirmBox(Language::other_login, {.closeBtnVisible = false}); }));
    pages.push_back(overRoom("wait-loading", [](AppDriver&) { showWaitLoading(); }));
    pages.push_back(
        overRoom("mail", [](AppDriver&) { showMailPopView({.title = "Planned maintenance", .content = kLongText}); }));
    pages.push_back(overRoom("club-invite", [](AppDriver&) { createClubInvitePopView({.srcPlayerIndex = 20004821}); }));
}

} // namespace zq
