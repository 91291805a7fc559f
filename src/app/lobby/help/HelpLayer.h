#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "packages/mvc/ViewBase.h"

namespace zq {

/// A tab for each entry of `g_HelpNameTable`, over the pictures of the chosen entry's pages.
class HelpLayer : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "HelpLayer.csb";

    HelpLayer() : ViewBase(RESOURCE_FILENAME) {}

private:
    void onCreate() override;
    void titleBtnTouchEvent(Button& tab);
    void refreshContentListView();

    ListView& titleListView_ = get<ListView>("Panel_newBg/titleListView");
    ListView& contentListView_ = get<ListView>("Panel_1/contentListView");
    /// Its tag is the number of its entry, from 1.
    Button* selectTitleBtn_ = nullptr;
};

} // namespace zq
