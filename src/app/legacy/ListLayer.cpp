/*
 * Places the shown cells of a list and keeps hidden ones for reuse. Subclasses add cells and then
 * call `showFirst`, which sets how many count as shown, lays them out and fits the enclosing list
 * view. Selection is stored in the cells themselves, so it is found and changed by walking the
 * shown ones.
 */
#include "app/legacy/ListLayer.h"

namespace zq::legacy {

CellGrid::CellGrid(ListCell::EventCallback eventCallback, int lineCount, Direction oriType)
    : lineCount_(std::max(lineCount, 1)), oriType_(oriType) {
    eventCallback_ = std::move(eventCallback);
    setAnchor({0, 1});
}

void CellGrid::layout() {
    // The layout methods below read the first cell's size, so they need at least one.
    if (showItems().empty())
        return;
    if (lineCount_ == 1)
        layOutLine();
    else
        layOutGrid();
    if (ListView* list = enclosingList())
        list->setInnerSize(size());
}

std::optional<int> CellGrid::getSelectedIndex() const {
    for (const ListCell* cell : showItems())
        if (cell->getSelected())
            return cell->getIndex();
    return std::nullopt;
}

// An index that no shown cell has clears the selection.
void CellGrid::setSelectedByIndex(int index) {
    for (ListCell* cell : showItems())
        cell->setSelected(cell->getIndex() == index);
}

void CellGrid::addCell(std::unique_ptr<ListCell> cell) {
    cell->setAnchor({});
    // Taken before the cell is stored, hence the + 1 to count from 1.
    cell->setIndex(static_cast<int>(items_.size()) + 1);
    cell->setEventCallback([this](ListCell& clicked, Node& sender) { onEventCallback(clicked, sender); });
    items_.push_back(&addChild(std::move(cell)));
}

void CellGrid::showFirst(std::size_t count) {
    shownCount_ = count;
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setVisible(i < count);
    // The layout comes first because it sets the inner size that the jump to the start depends on.
    layout();
    if (ListView* list = enclosingList(); list && autoTop_ && count > 0)
        list->jumpToStart();
}

void CellGrid::layOutLine() {
    const Size reference = items_.front()->size();
    float length = 0;
    if (oriType_ == Direction::Vertical) {
        // The total is needed first, as y grows upwards and the first cell belongs on top: heights
        // 40 and 60 give y = 60, then 0.
        for (const ListCell* cell : showItems())
            length += cell->size().height;
        setSize({reference.width, length});
        for (ListCell* cell : showItems()) {
            length -= cell->size().height;
            cell->setPosition({0, length});
        }
    } else {
        for (ListCell* cell : showItems()) {
            length += cell->size().width;
            // Anchored at its right edge, a cell is placed at the running total that already
            // includes it: widths 40 and 60 give x = 40, then 100.
            cell->setAnchor({1, 0});
            cell->setPosition({length, 0});
        }
        setSize({length, reference.height});
    }
}

// Every cell gets a slot of the first cell's size. Five cells with two across, vertically, make
// three rows; the fifth goes to column 0, row 2, at y = 0.
void CellGrid::layOutGrid() {
    const auto [width, height] = items_.front()->size();
    const bool vertical = oriType_ == Direction::Vertical;
    const int count = static_cast<int>(shownCount_);
    // Rounds up, so an incomplete last line still gets its space.
    const int lines = (count + lineCount_ - 1) / lineCount_;
    const int columns = vertical ? lineCount_ : lines;
    const int rows = vertical ? lines : lineCount_;
    setSize({width * columns, height * rows});
    for (int i = 0; i < count; ++i) {
        const int column = vertical ? i % lineCount_ : i / lineCount_;
        const int row = vertical ? i / lineCount_ : i % lineCount_;
        items_[i]->setPosition({width * column, height * (rows - 1 - row)});
    }
}

ListView* CellGrid::enclosingList() const {
    // The list view is looked for two levels up, since its content node stands in between.
    return parent() ? dynamic_cast<ListView*>(parent()->parent()) : nullptr;
}

} // namespace zq::legacy
