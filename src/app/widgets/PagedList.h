#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zq {

class ListView;
class Node;

/// Where an answer's rows stand in the server's whole list.
struct PageInfo {
    int page = 1;
    int size = 0;
    int totalCount = 0;

    /// Without a usable size, whatever there is counts as one page.
    [[nodiscard]] int pageCount() const;
};

/// A list that the server sends a page at a time: its rows, its pager (style "pager") and the tip that stands in for
/// both. They look as laid out until the first answer. A member of the screen that owns the nodes.
class PagedList {
public:
    /// What an answer without rows does although the server counts some.
    enum class EmptyPage { KeepsRows, ShowsTip };

    /// The names of the nodes below the panel.
    struct Options {
        std::string_view list = "Listview";
        /// The hidden template.
        std::string_view row;
        std::string_view pager = "ListPageController";
        std::string_view tip = "noRecordTips";
        EmptyPage emptyPage = EmptyPage::KeepsRows;
    };

    /// The pager calls `request`, but not before the first answer.
    PagedList(const Node& panel, const Options& options, std::function<void(int page)> request);
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

    /// The page of the last answer, or 1.
    [[nodiscard]] int currentPage() const { return last_ ? last_->page : 1; }

    /// Takes an answer. `fill(Node& row, const Record&)` writes one record into its copy of the template.
    template <class Record, class Fill>
    void show(PageInfo info, const std::vector<Record>& records, Fill fill) {
        turnTo(info, !records.empty());
        for (const Record& record : records)
            fill(addRow(), record);
    }

    /// Drops the rows and shows the tip.
    void clear();

private:
    void turnTo(PageInfo info, bool hasRows);
    void showTip(bool shown);
    void step(int pages) const;
    Node& addRow();

    ListView& list_;
    Node& row_;
    Node& pager_;
    Node& tip_;
    EmptyPage emptyPage_;
    std::function<void(int)> request_;
    std::optional<PageInfo> last_;
};

} // namespace zq
