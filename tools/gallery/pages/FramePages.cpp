#include "gallery/Pages.h"

#include "app/language/Language.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsg.h"

namespace zq {

Page overRoom(std::string name, std::function<void(AppDriver&)> open) {
    return {std::move(name), [open](AppDriver& app) {
                showRoom(app);
                open(app);
                app.settle();
            }};
}

void addFramePages(Pages& pages) {
    pages.push_back({"widgets", [](AppDriver& app) { app.show<Layout>("kit/Widgets.csb"); }});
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
