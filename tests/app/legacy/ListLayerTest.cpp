/*
 * Checks how list layers arrange, reuse and page their cells, using SampleCell with a size of 240
 * by 72. setDataList hands records to cells in order, keeps surplus cells hidden for later, and
 * resizes the layer, which an enclosing ListView picks up for its scroll range. ListPageLayer does
 * the same with one page of the records at a time.
 */
#include "app/legacy/ListLayer.h"

#include "driver/AppDriver.h"
#include "driver/SampleCell.h"

#include <gtest/gtest.h>

namespace zq::legacy {
namespace {

struct Lists : testing::Test {
    using List = ListLayer<SampleCell>;
    using Texts = std::vector<std::string>;

    // Skips hidden cells, since items() also contains those kept for reuse.
    static Texts names(const CellGrid& list) {
        Texts shown;
        for (const ListCell* cell : list.items())
            if (cell->visible())
                shown.push_back(cell->get<Label>("name").text());
        return shown;
    }

    AppDriver app;
};

TEST_F(Lists, CellsFillLinesFromTheTopLeft) {
    // In cells: the layer's size, and the lower left corners of the second and the seventh.
    struct Case {
        int lineCount;
        Direction direction;
        Vec2 size, second, last;
    };
    // Lines fill from the top, and y grows upwards. Seven cells in three columns need three lines,
    // so the second is at (1, 2) and the seventh alone at (0, 0). When horizontal, lineCount is
    // the height of a column: with 2, the second cell lies below the first.
    for (const Case& c :
         {Case{1, Direction::Vertical, {1, 7}, {0, 5}, {0, 0}}, Case{1, Direction::Horizontal, {7, 1}, {1, 0}, {6, 0}},
          Case{3, Direction::Vertical, {3, 3}, {1, 2}, {0, 0}},
          Case{2, Direction::Horizontal, {4, 2}, {0, 0}, {3, 1}}}) {
        SCOPED_TRACE(c.lineCount);
        auto& list = app.open<List>(nullptr, c.lineCount, c.direction);
        list.setDataList(SampleCell::records(7));
        EXPECT_EQ(list.size(), (Size{240 * c.size.x, 72 * c.size.y}));
        EXPECT_EQ(list.items()[1]->boundingBox(), (Rect{240 * c.second.x, 72 * c.second.y, 240, 72}));
        EXPECT_EQ(list.items()[6]->boundingBox(), (Rect{240 * c.last.x, 72 * c.last.y, 240, 72}));
    }
}

TEST_F(Lists, SurplusCellsAreHiddenAndUsedAgain) {
    auto& list = app.open<List>();
    list.setDataList({1, 2, 3}, "Old ");
    list.setSelectedByIndex(2);
    // Indexes count from 1, so 3 is the last cell, and selecting it replaces the earlier choice.
    // New data clears the selection.
    list.setSelectedByIndex(3);
    EXPECT_EQ(list.getSelectedIndex(), 3);

    list.setDataList({4});
    EXPECT_EQ(names(list), Texts{"Old 4"});
    EXPECT_EQ(list.getSelectedIndex(), std::nullopt);
    list.setDataList({});
    list.layout();
    EXPECT_EQ(names(list), Texts{});
    // The extra argument reaches only cells that are newly created. Three cells are reused and
    // keep "Old ", and the fourth is built with "New ".
    list.setDataList({5, 6, 7, 8}, "New ");
    EXPECT_EQ(names(list), (Texts{"Old 5", "Old 6", "Old 7", "New 8"}));
}

TEST_F(Lists, AClickNamesTheCellAndTheButton) {
    std::string clicked;
    auto& list = app.open<List>([&](SampleCell& cell, Node& sender) {
        clicked = sender.name() + std::to_string(cell.getIndex()) + std::to_string(cell.getData());
    });
    list.setPosition({100, 600});
    list.setDataList({7, 8, 9});
    app.tap(list.items()[1]->get("choose"));
    // The button's name, then index 2, counted from 1, then the record 8.
    EXPECT_EQ(clicked, "choose28");
}

TEST_F(Lists, TheEnclosingViewFitsTheCellsAndScrollsBackOnlyWithAutoTop) {
    auto& view = app.open<ListView>();
    view.setSize({240, 200});
    auto& list = view.pushItem(create<List>());
    list.setDataList(SampleCell::records(10));
    // Ten cells of 72 make 720, less the 200 of the view. With the first cell at 100 the total is
    // 748, hence 548 below.
    EXPECT_EQ(view.maxOffset(), 520);
    view.setOffset(100);
    list.setDataList(SampleCell::records(10));
    list.setAutoTop(true);
    list.items()[0]->setSize({240, 100});
    // A new layout alone keeps the offset even with auto top on; the next setDataList scrolls
    // back.
    list.layout();
    EXPECT_EQ(view.maxOffset(), 548);
    EXPECT_EQ(view.offset(), 100);
    list.setDataList(SampleCell::records(10));
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(Lists, PagingStaysWithinTheRecords) {
    auto& list = app.open<ListPageLayer<SampleCell>>(nullptr, 5);
    list.setDataList(SampleCell::records(11));
    EXPECT_EQ(list.getTotalPage(), 3);
    // Already on the first page, so this changes nothing, and the following step leads to records
    // 6 to 10. In the same way the last nextPage() below stays on page 3.
    list.previousPage();
    list.nextPage();
    EXPECT_EQ(list.dataList(), (std::vector{6, 7, 8, 9, 10}));
    list.nextPage();
    list.nextPage();
    EXPECT_EQ(names(list), Texts{"Table 11"});

    list.setDataList(SampleCell::records(5));
    list.nextPage();
    EXPECT_EQ(list.getCurPage(), 1);
    EXPECT_EQ(names(list).size(), 5);
    // Unlike the two step methods, refresh() does not hold the page within range: a page without
    // records shows no cells.
    for (const int page : {0, -3, 9}) {
        list.refresh(page);
        EXPECT_EQ(names(list), Texts{}) << page;
    }
}

} // namespace
} // namespace zq::legacy
