#include "app/widgets/PagedList.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace zq {
namespace {

constexpr int kDimmed = 110;

void enableArrow(Button& arrow, bool enabled) {
    arrow.setEnabled(enabled);
    arrow.setOpacity(enabled ? 255 : kDimmed);
}

} // namespace

int PageInfo::pageCount() const {
    if (totalCount <= 0)
        return 0;
    return size > 0 ? (totalCount - 1) / size + 1 : 1;
}

PagedList::PagedList(const Node& panel, const Options& options, std::function<void(int page)> request)
    : list_(panel.get<ListView>(options.list)),
      row_(panel.get(options.row)),
      pager_(panel.get(options.pager)),
      tip_(panel.get(options.tip)),
      emptyPage_(options.emptyPage),
      request_(std::move(request)) {
    list_.setScrollBarVisible(false);
    pager_.get("lastPage").onClick([this] { step(-1); });
    pager_.get("nextPage").onClick([this] { step(+1); });
}

void PagedList::clear() {
    list_.removeAllItems();
    showTip(true);
}

void PagedList::turnTo(PageInfo info, bool hasRows) {
    last_ = info;
    const bool keepsRows = emptyPage_ == EmptyPage::KeepsRows;
    if (hasRows || !keepsRows)
        list_.removeAllItems();
    showTip(keepsRows ? info.pageCount() == 0 : !hasRows);

    pager_.get<Label>("page").setText(std::to_string(info.page));
    enableArrow(pager_.get<Button>("lastPage"), info.page != 1);
    enableArrow(pager_.get<Button>("nextPage"), info.pageCount() > info.page);
}

void PagedList::showTip(bool shown) {
    tip_.setVisible(shown);
    list_.setVisible(!shown);
    pager_.setVisible(!shown);
}

void PagedList::step(int pages) const {
    if (last_)
        request_(pages < 0 ? std::max(last_->page, 2) - 1 : std::min(last_->page, last_->pageCount() - 1) + 1);
}

Node& PagedList::addRow() {
    return list_.pushClone(row_);
}

} // namespace zq
