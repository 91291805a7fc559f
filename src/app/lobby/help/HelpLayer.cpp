/*
 * Builds a tab for each help entry and fills the page list from the entry behind the chosen tab.
 * The layout's first tab serves the first entry and is the model for the others. A tap moves the
 * highlight, remembers the tab and rebuilds the pages, with the tab's tag as the link back to its
 * entry.
 */
#include "app/lobby/help/HelpLayer.h"

#include "app/global/RuleRegistries.h"
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <fmt/printf.h>

namespace zq {
namespace {

constexpr float kPageWidth = 960;
constexpr float kLargestPageScale = 1.2f;

/// The selected tab stays touchable: a second tap takes its pages back to the top.
void markTab(Button& tab, bool selected) {
    tab.get("Image_select").setVisible(selected);
    tab.setBright(!selected);
    tab.get<Label>("textMjName").setTextColor(tab.captionColor());
}

/// The list lines its items up by their sizes, which know nothing of a scale; hence the panel.
std::unique_ptr<Node> makePage(std::string_view image, float scale) {
    auto picture = create<Sprite>(image);
    picture->setScale(scale);
    auto page = create<Panel>(Skin{}, picture->boundingBox().size());
    picture->setPosition(page->size().center());
    page->addChild(std::move(picture));
    return page;
}

} // namespace

void HelpLayer::onCreate() {
    get("closeBtn").onClick([this] { closeWithScaleAnimationNoEase(); });

    const std::vector<HelpEntry>& entries = *g_HelpNameTable;
    // The layout's list must hold at least one item, and that item must be a Button, because a
    // failed cast to a reference throws.
    auto& firstTab = dynamic_cast<Button&>(*titleListView_.items().front());
    for (std::size_t number = 1; number <= entries.size(); ++number) {
        auto& tab = number == 1 ? firstTab : dynamic_cast<Button&>(titleListView_.pushClone(firstTab));
        tab.setTag(static_cast<int>(number));
        tab.get<Label>("textMjName").setText(entries[number - 1].title);
        tab.get("Image_line").setVisible(number < entries.size());
        tab.onClick([this, &tab] { titleBtnTouchEvent(tab); });
        markTab(tab, false);
    }
    if (!entries.empty())
        titleBtnTouchEvent(firstTab);
}

void HelpLayer::titleBtnTouchEvent(Button& tab) {
    if (selectTitleBtn_)
        markTab(*selectTitleBtn_, false);
    selectTitleBtn_ = &tab;
    markTab(tab, true);
    refreshContentListView();
}

void HelpLayer::refreshContentListView() {
    // Tags count from 1 and entries from 0, so tag 3 reads entry 2.
    const HelpEntry& entry = g_HelpNameTable->at(selectTitleBtn_->tag() - 1);
    // A list 1056 wide gives a scale of 1.1. One 800 wide stays at 1 rather than shrinking its
    // pages, and one 1300 wide stops at 1.2.
    const float scale = std::clamp(contentListView_.size().width / kPageWidth, 1.f, kLargestPageScale);
    contentListView_.removeAllItems();
    for (int page = 1; page <= entry.pageCount; ++page)
        contentListView_.pushItem(makePage(fmt::sprintf(entry.imagePattern, page, ""), scale));
}

} // namespace zq
