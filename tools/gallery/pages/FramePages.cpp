#include "gallery/Pages.h"

#include "app/language/Language.h"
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
}

} // namespace zq
