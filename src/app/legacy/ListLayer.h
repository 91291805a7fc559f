#pragma once

#include "app/legacy/ListItem.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <span>

namespace zq::legacy {

/// Lays out cells as a column, a row or a grid, and keeps the selection. Positions count from 1.
class CellGrid : public Panel {
public:
    /// Whether an update scrolls the enclosing list view back to its start.
    void setAutoTop(bool autoTop) { autoTop_ = autoTop; }
    /// For when the cells have changed their sizes.
    void layout();

    [[nodiscard]] std::optional<int> getSelectedIndex() const;
    void setSelectedByIndex(int index);

    void onEventCallback(ListCell& cell, Node& sender) const { eventCallback_(cell, sender); }

    [[nodiscard]] std::span<ListCell* const> items() const { return items_; }
    [[nodiscard]] std::span<ListCell* const> showItems() const { return items().first(shownCount_); }

protected:
    CellGrid(ListCell::EventCallback eventCallback, int lineCount, Direction oriType);

    void addCell(std::unique_ptr<ListCell> cell);
    /// The others stay, hidden, for a longer list.
    void showFirst(std::size_t count);

private:
    void layOutLine();
    void layOutGrid();
    [[nodiscard]] ListView* enclosingList() const;

    Handler<ListCell&, Node&> eventCallback_;
    int lineCount_;
    Direction oriType_;
    bool autoTop_ = false;
    std::vector<ListCell*> items_;
    std::size_t shownCount_ = 0;
};

/// Shows one `Item`, a subclass of `ListItem`, for each record.
template <class Item>
class ListLayer : public CellGrid {
public:
    using Records = std::vector<typename Item::Record>;
    using EventCallback = std::function<void(Item& cell, Node& sender)>;

    /// `lineCount` is the number of cells across the direction.
    explicit ListLayer(EventCallback eventCallback = {}, int lineCount = 1, Direction oriType = Direction::Vertical)
        : CellGrid(
              [eventCallback](ListCell& cell, Node& sender) {
                  if (eventCallback)
                      eventCallback(static_cast<Item&>(cell), sender);
              },
              lineCount, oriType) {}

    /// `args` go to the constructor of each cell that has to be made.
    template <class... Args>
    void setDataList(Records records, const Args&... args) {
        dataList_ = std::move(records);
        for (std::size_t i = 0; i < dataList_.size(); ++i) {
            if (i == items().size())
                addCell(create<Item>(args...));
            static_cast<Item*>(items()[i])->setData(dataList_[i]);
        }
        showFirst(dataList_.size());
    }
    [[nodiscard]] const Records& dataList() const { return dataList_; }

private:
    Records dataList_;
};

/// Shows a long list one page at a time. Pages count from 1.
template <class Item>
class ListPageLayer : public ListLayer<Item> {
public:
    using typename ListLayer<Item>::EventCallback;
    using typename ListLayer<Item>::Records;

    ListPageLayer(EventCallback eventCallback, int pageNum, int lineCount = 1, Direction oriType = Direction::Vertical)
        : ListLayer<Item>(std::move(eventCallback), lineCount, oriType), pageNum_(std::max(pageNum, 1)) {}

    void setDataList(Records records) {
        pageData_ = std::move(records);
        refresh(std::min(curPage_, getTotalPage()));
    }
    /// A page that does not exist is shown empty.
    void refresh(std::optional<int> page = std::nullopt) {
        curPage_ = page.value_or(curPage_);
        ListLayer<Item>::setDataList(Records(endOfPage(std::int64_t{curPage_} - 1), endOfPage(curPage_)));
    }
    void nextPage() { refresh(curPage_ < getTotalPage() ? curPage_ + 1 : curPage_); }
    void previousPage() { refresh(curPage_ > 1 ? curPage_ - 1 : 1); }

    [[nodiscard]] int getCurPage() const { return curPage_; }
    [[nodiscard]] int getTotalPage() const {
        return std::max(1, static_cast<int>((std::ssize(pageData_) + pageNum_ - 1) / pageNum_));
    }

private:
    [[nodiscard]] auto endOfPage(std::int64_t page) const {
        return pageData_.begin() + std::clamp<std::int64_t>(page * pageNum_, 0, std::ssize(pageData_));
    }

    int pageNum_;
    int curPage_ = 1;
    Records pageData_;
};

} // namespace zq::legacy
