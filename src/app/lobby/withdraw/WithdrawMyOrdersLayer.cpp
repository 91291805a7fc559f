#include "app/lobby/withdraw/WithdrawMyOrdersLayer.h"

#include "app/global/format/DisplayText.h"
#include "app/global/format/Money.h"
#include "app/language/Language.h"
#include "app/msg/WalletMsgs.h"
#include "app/network/Link.h"
#include "app/platform/Platform.h"
#include "app/popMsg/PopMsg.h"
#include "app/widgets/ListRow.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace zq {
namespace {

constexpr int kPageSize = 7;
constexpr std::size_t kShortenedFrom = 18;
constexpr Color kPending{254, 190, 129};
constexpr Color kPaid{62, 255, 89};
constexpr Color kFailed{255, 13, 52};

struct OrderStatus {
    int status;
    /// Counts only once the order is approved.
    std::optional<int> lastResult;
    std::string_view text;
    Color color;
    /// A touch on the status says what to do next.
    bool explained = false;
};

constexpr OrderStatus statusConfig[] = {
    {0, {}, "Under review", kPending}, {1, -1, "No result", kPending},     {1, 0, "Withdrawing", kPending},
    {1, 1, "Accomplish", kPaid},       {1, 2, "Withdraw failed", kFailed}, {2, {}, "Rejected", kFailed, true},
    {3, {}, "Fail", kFailed, true},
};

void showStatus(Button& button, const SimplePlayerWithdrawal& order) {
    const auto* entry = std::ranges::find_if(statusConfig, [&order](const OrderStatus& known) {
        return known.status == order.status && known.lastResult.value_or(order.lastResult) == order.lastResult;
    });
    if (entry == std::end(statusConfig))
        return button.setVisible(false);
    button.setText(entry->text);
    button.setTextColors(entry->color, entry->color);
    button.onClick([] { ShowToastMsg(Language::WITHDRAWAL_FAILED); });
    button.setTouchEnabled(entry->explained);
    button.setBright(entry->explained);
}

void orderItemTouchEvent(const std::string& dfSn) {
    if (dfSn.empty())
        return;
    Platform::copyMsgToClipBoard(dfSn);
    ShowToastMsg(Language::COPY_SUCCEED);
}

void fillRow(Node& row, const SimplePlayerWithdrawal& order) {
    setCell(row, "orderID", cutShowTextStr(order.dfSn, kShortenedFrom));
    setCell(row, "date", order.reqDate);
    setCell(row, "amount", TransformGold(order.receiptAmount));
    showStatus(row.get<Button>("status"), order);
    row.onClick([dfSn = order.dfSn] { orderItemTouchEvent(dfSn); });
}

void requestMyOrderList(int page) {
    sendMsg(QueryMyWithdrawalLog{.page = page, .size = kPageSize});
}

} // namespace

WithdrawMyOrdersLayer::WithdrawMyOrdersLayer()
    : ZoomPopup(RESOURCE_FILENAME),
      list_(get("panel_details"), {.row = "orderItem", .emptyPage = PagedList::EmptyPage::ShowsTip},
            requestMyOrderList) {}

void WithdrawMyOrdersLayer::onCreate() {
    createResoueceBinding({{"btnClose", [this] { close(); }}});
    showZoom(get("contentBg"));
    listen<QueryMyWithdrawalLogAck>(*this, [this](const QueryMyWithdrawalLogAck& ack) { responseMyOrderList(ack); });
    list_.clear();
    get<Label>("noRecordTips/txt5").setText("Searching...");
    requestMyOrderList(1);
}

void WithdrawMyOrdersLayer::responseMyOrderList(const QueryMyWithdrawalLogAck& ack) {
    get<Label>("noRecordTips/txt5").setText("It is empty...");
    list_.show({ack.page, ack.size, ack.totalCount}, ack.myOrderList, fillRow);
}

} // namespace zq
