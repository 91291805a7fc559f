/*
 * Shows the lobby announcement in a scrolling panel that unfolds when the view is created. The
 * text is laid out at once but kept hidden with the close button until the background has finished
 * opening; `g_gameGlobal` must exist by then, as it supplies the text.
 */
#include "app/legacy/NoticeView.h"

#include "app/global/GameGlobal.h"
#include "app/global/ui/NodeHelpers.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace zq::legacy {
namespace {

constexpr float kTopMargin = 15;
constexpr double kOpeningSeconds = 0.4;

Label& addAnnouncement(ScrollView& view) {
    const Size size = view.size();
    // Only the width is fixed here; the resulting height is read back below to size the scrolling
    // area.
    Label& label = view.content().addChild(newTTFLabel({.text = g_gameGlobal->getLobbyPopGongGao(),
                                                        .font = "kw_common/res/fonts/arial.ttf",
                                                        .size = 28,
                                                        .color = {80, 48, 19},
                                                        .align = Align::Center,
                                                        .dimensions = {size.width, 0}}));
    // In a view 400 high, a label of 600 gives an inner height of 615 with its top at 600; a label
    // of 100 keeps 400, with its top at 385.
    const float innerHeight = std::max(size.height, label.size().height + kTopMargin);
    // Anchored at the top centre, so the text hangs from the margin whatever its height.
    label.setAnchor({0.5f, 1});
    label.setPosition({size.width / 2, innerHeight - kTopMargin});
    view.setInnerSize({size.width, innerHeight});
    return label;
}

} // namespace

void NoticeView::onCreate() {
    Node& panel = getChildByPath("Panel_bg/Panel_content");
    Label& announcement = addAnnouncement(panel.get<ScrollView>("ScrollView_content"));
    announcement.setVisible(false);

    Node& closeButton = panel.get("Button_close");
    closeButton.setVisible(false);
    closeButton.onClick([this] { closeView(); });

    Node& background = panel.get("Image_bg");
    // Full width but no height, so the scaling below opens it vertically.
    background.setScale({1, 0});
    // The actions run in sequence, so the text and button appear only once the background has its
    // full size.
    background.run({act::scaleTo(kOpeningSeconds, 1), act::call([&announcement, &closeButton] {
                        announcement.setVisible(true);
                        closeButton.setVisible(true);
                    })});
}

} // namespace zq::legacy
