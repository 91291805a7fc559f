#include "app/lobby/withdraw/LedgerTab.h"

#include "app/msg/WalletMsgs.h"
#include "app/widgets/ListRow.h"
#include "engine/core/Clock.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace zq {
namespace {

constexpr int kDaysOffered = 30;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
constexpr Color kChosen{253, 176, 170};
constexpr Color kNotChosen{191, 191, 191};

struct Kind {
    int code;
    std::string_view text;
};

/// The filters by `pType`, in the picker's order.
constexpr std::array<Kind, 5> TypeMap = {{{0, "All"}, {1, "Won"}, {2, "Lost"}, {3, "Recharge"}, {4, "Withdraw"}}};
constexpr std::array<Kind, 4> OPTypeMap = {{{0, "Add"}, {1, "Deducted"}, {3, "Won"}, {4, "Lost"}}};

void markChosen(const std::vector<Label*>& entries, const Label& chosen) {
    for (Label* entry : entries)
        entry->setTextColor(entry == &chosen ? kChosen : kNotChosen);
}

void fillRow(Node& row, const GoldDetailLog& record) {
    const auto kind = std::ranges::find(OPTypeMap, record.opType, &Kind::code);
    setCell(row, "createTime", record.createTime);
    setCell(row, "project", record.project);
    setCell(row, "Type", kind == OPTypeMap.end() ? std::to_string(record.opType) : std::string(kind->text));
    setSignedCell(row, "amount", record.opGold);
}

} // namespace

LedgerTab::LedgerTab(Node& panel)
    : panel_(panel), list_(panel, {.row = "RecordTemplate", .emptyPage = PagedList::EmptyPage::ShowsTip}, [this](int) {
          requestDetailsList();
      }) {
    prepareDatePicker();
    prepareTypePicker();
    panel_.get("btnSelectDate").onClick([this] { openPicker("panelDate"); });
    panel_.get("btnSelectType").onClick([this] { openPicker("panelType"); });
    panel_.get("panelMaskDetails").onClick([this] { closePickers(); });
}

void LedgerTab::prepareDatePicker() {
    auto& days = panel_.get<ListView>("listviewDate");
    const Node& model = panel_.get("DateTemplate");
    const std::int64_t now = wallClock().seconds();
    for (int daysBack = 0; daysBack < kDaysOffered; ++daysBack) {
        Node& item = days.pushClone(model);
        Label& entry = setCell(item, "DateValue", formatLocalTime("%Y-%m-%d", now - daysBack * kDaySeconds));
        dateEntries_.push_back(&entry);
        item.onClick([this, &entry] { DateItemTouchEvent(entry); });
    }
    chooseDate(*dateEntries_.front());
}

void LedgerTab::prepareTypePicker() {
    for (std::size_t row = 0; row < TypeMap.size(); ++row) {
        Node& item = panel_.get(fmt::format("panelType/Type_{}", row + 1));
        typeEntries_.push_back(&item.get<Label>("TypeValue"));
        item.onClick([this, row] { TypeItemTouchEvent(row); });
    }
    chooseType(0);
}

void LedgerTab::openPicker(std::string_view picker) {
    panel_.get("panelMaskDetails").setVisible(true);
    panel_.get(picker).setVisible(true);
}

void LedgerTab::closePickers() {
    for (const auto* name : {"panelDate", "panelType", "panelMaskDetails"})
        panel_.get(name).setVisible(false);
    requestDetailsList();
}

void LedgerTab::DateItemTouchEvent(const Label& entry) {
    chooseDate(entry);
    closePickers();
}

void LedgerTab::TypeItemTouchEvent(std::size_t row) {
    chooseType(row);
    closePickers();
}

void LedgerTab::chooseDate(const Label& entry) {
    markChosen(dateEntries_, entry);
    CurrentDateSelect_ = entry.text();
    setCell(panel_, "SelectedDate", CurrentDateSelect_);
}

void LedgerTab::chooseType(std::size_t row) {
    markChosen(typeEntries_, *typeEntries_[row]);
    CurrentTypeSelect_ = TypeMap[row].code;
    setCell(panel_, "SelectedType", TypeMap[row].text);
}

void LedgerTab::responseDetailsList(const MsgGoldDetailLogMsgAck& ack) {
    list_.show({ack.page, ack.pSize, ack.totalCount}, ack.goldList, fillRow);
}

} // namespace zq
