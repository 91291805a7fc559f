/*
 * Builds the shop and withdrawal pages from canned server answers. Small functions return filled
 * messages, answered turns a popup type with its answers and taps into a page, and discounted
 * wraps a finished page to set the withdrawal rules first. A page made by answered runs in a fixed
 * order: room, popup, answers, taps, settle. Its messages are made when addCashierPages runs and
 * are copied into the builder, so building the page again uses the same data.
 */
#include "gallery/Pages.h"

#include "app/global/GameGlobal.h"
#include "app/lobby/shop/ShopLayer.h"
#include "app/lobby/withdraw/WithdrawBankInfoLayer.h"
#include "app/lobby/withdraw/WithdrawLayer.h"
#include "app/lobby/withdraw/WithdrawMyBonusDetailsLayer.h"
#include "app/lobby/withdraw/WithdrawMyOrdersLayer.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "driver/RecordingConnection.h"

#include <fmt/core.h>

namespace zq {
namespace {

// Each higher index is two hours earlier and seven minutes further into the hour: index 0 gives
// 20:04:08 and index 5 gives 10:39:08. Keep the index within 0 to 7, because index 8 would give
// minute 60.
std::string moment(int day, int index) {
    return fmt::format("2026-01-{:02} {:02}:{:02}:08", day, 20 - 2 * index, 4 + 7 * index);
}

// The window runs from 2026-01-10 to 2099-01-20, so it covers the January dates of the samples and
// does not soon run out.
void startDiscount() {
    g_gameGlobal->updateSystemPara({.paraID = para::kWithdrawRules, .valueStr = R"({"minMoney": 200, "maxMoney": 50000,
        "discountStartTime": "2026-01-10 00:00:00", "discountEndTime": "2099-01-20 00:00:00"})"});
}

// Fills the UPI, bank and cash-back fields together, whereas phoneOnly in addCashierPages fills
// just the cash-back phone and name.
TpReqShopBindInfoAck bindings() {
    return {.upiName = "Asha",
            .upiPhone = "9000000001",
            .upiAccount = "asha@examplebank",
            .bankName = "Asha",
            .bankAccount = "001234567890",
            .bankIfsc = "ABCD0001234",
            .bankNm = "ExampleBank",
            .cashBackPhone = "9000000001",
            .cashBackName = "Asha",
            .payPlayerName = "Asha",
            .payPhone = "9000000001",
            .canCashMoney = 1'245'050};
}

RefreshItemBaseMsgAck shopItems() {
    RefreshItemBaseMsgAck ack;
    // The ids run from 5001 to 5008 in order of price. Amounts are counted in units of which
    // kRupee make one rupee, so the plain rupee figures are multiplied, and property_1 equals the
    // price.
    for (int id = 5001; const Amount rupees : {10, 100, 200, 500, 1'000, 5'000, 10'000, 50'000})
        ack.itemList.push_back({.base_id = id++, .price = rupees * kRupee, .property_1 = rupees * kRupee});
    return ack;
}

// Page 2 of 20 rows at six a page is one of four pages, so there is a page on either side of it.
// Money that leaves the balance has a negative amount. The rows are filled by position, so their
// values must keep the field order of the row type.
MsgGoldDetailLogMsgAck ledger() {
    return {.page = 2,
            .pSize = 6,
            .totalCount = 20,
            .goldList = {{moment(15, 0), "Rummy", 3, 24'550},
                         {moment(15, 1), "Teen Patti", 4, -8'000},
                         {moment(15, 2), "Withdrawal", 1, -200'000},
                         {moment(15, 3), "Teen Patti AK47", 3, 131'025},
                         {moment(15, 4), "Rummy", 4, -1'050},
                         {moment(15, 5), "Recharge", 0, 50'000}}};
}

MyBonusLogMsgAck grants() {
    MyBonusLogMsgAck ack{.page = 1, .size = 5, .totalCount = 11};
    // The first element spells out std::pair to fix the type of the list, and the bare braces
    // after it convert to that type. The index spreads the rows: index 2 is created on the 13th,
    // is worth 500 + 2 * 1250 = 3000 and expires on the 20th, seven days after its creation.
    for (int index = 0; const auto& [type, subType] : {std::pair{3, 2}, {3, 1}, {2, 1}, {3, 1}, {1, 1}}) {
        ack.logList.push_back({.createTime = moment(15 - index, index),
                               .rewardNum = 500 + 1'250 * index,
                               .rewardType = type,
                               .rewardSubType = subType,
                               .invalidTime = moment(22 - index, index)});
        ++index;
    }
    return ack;
}

MyBonusDetailsLogMsgAck uses() {
    // The loop below runs to ack.size, so the rows match the stated page size. A total of 7 leaves
    // one row for a second page.
    MyBonusDetailsLogMsgAck ack{.page = 1, .size = 6, .totalCount = 7};
    for (int index = 0; index < ack.size; ++index)
        ack.logList.push_back(
            {.createTime = moment(15 - index, index), .useNum = 250 * (index + 1), .rewardType = index ? 501 : 502});
    return ack;
}

QueryMyWithdrawalLogAck orders() {
    QueryMyWithdrawalLogAck ack{.page = 1, .size = 7, .totalCount = 15};
    // Status 1 comes with the results -1, 0, 1 and 2, the other statuses with 0 alone. When a pair
    // is added, size must grow too, since it is a separate number.
    for (int index = 0;
         const auto& [status, result] : {std::pair{0, 0}, {1, -1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 0}}) {
        // Odd rows get a serial six digits longer than even ones, so the list has to fit both
        // lengths: index 0 gives WD2026011548170 and index 1 gives WD2026011509301248171.
        ack.myOrderList.push_back({.receiptAmount = 20'000 + 35'000 * index,
                                   .dfSn = fmt::format("WD202601{}48{}", index % 2 ? "15093012" : "15", 170 + index),
                                   .status = status,
                                   .reqDate = moment(15 - index, index),
                                   .lastResult = result});
        ++index;
    }
    return ack;
}

/// A popup after these answers, and then these taps.
template <class Popup>
Page answered(std::string name, std::vector<Message> answers = {}, std::vector<std::string> taps = {}) {
    // The lambda copies the answers and taps, because it runs long after this call has returned.
    // Answers are delivered before the taps, so a tapped tab or button already has the data behind
    // it.
    return overRoom(std::move(name), [=](AppDriver& app) {
        app.open<Popup>();
        for (const Message& answer : answers)
            receive(answer);
        app.tapEach(taps);
    });
}

Page discounted(Page page) {
    return {page.name, [page](AppDriver& app) {
                // The rules are set before the page is built, so a popup that reads them while
                // opening finds the discount. The name of the page stays as it was.
                startDiscount();
                page.build(app);
            }};
}

} // namespace

void addCashierPages(Pages& pages) {
    const TpReqShopBindInfoAck phoneOnly{.cashBackPhone = "9000000001", .cashBackName = "Asha"};
    pages.insert(pages.end(), {
                                  answered<ShopLayer>("server-shop", {shopItems(), bindings()}),
                                  answered<ShopLayer>("server-shop-empty"),
                                  answered<ShopLayer>("server-shop-help", {shopItems(), bindings()}, {"btnHelp"}),
                                  answered<ShopLayer>("server-shop-confirm", {shopItems(), bindings()}, {"btnConfirm"}),
                                  answered<WithdrawLayer>("withdraw"),
                                  answered<WithdrawLayer>("withdraw-phone-verified", {phoneOnly}),
                                  discounted(answered<WithdrawLayer>("withdraw-form", {bindings()})),
                                  answered<WithdrawLayer>("withdraw-balance", {}, {"btnBalance"}),
                                  answered<WithdrawLayer>("withdraw-ledger-empty", {}, {"btnDetails"}),
                                  answered<WithdrawLayer>("withdraw-ledger-days", {}, {"btnDetails", "btnSelectDate"}),
                                  answered<WithdrawLayer>("withdraw-ledger-types", {}, {"btnDetails", "btnSelectType"}),
                                  overRoom("withdraw-ledger",
                                           [](AppDriver& app) {
                                               // Here the tab is chosen by a call on the layer, and
                                               // the ledger arrives after that. The answered helper
                                               // delivers its answers before any tap, so it cannot
                                               // give this order.
                                               app.open<WithdrawLayer>().fixTopBtnListStatus(WithdrawLayer::kDetails);
                                               receive(ledger());
                                           }),
                                  answered<WithdrawLayer>("withdraw-bonus-empty", {}, {"btnBonus"}),
                                  answered<WithdrawLayer>("withdraw-bonus",
                                                          {MyBonustotalMsgAck{.sum = 15'000}, grants()}, {"btnBonus"}),
                                  answered<WithdrawBankInfoLayer>("withdraw-account"),
                                  answered<WithdrawLayer>("withdraw-account-modify", {bindings()}, {"btnModify"}),
                                  answered<WithdrawMyOrdersLayer>("withdraw-orders", {orders()}),
                                  answered<WithdrawMyOrdersLayer>("withdraw-orders-empty", {QueryMyWithdrawalLogAck{}}),
                                  answered<WithdrawMyBonusDetailsLayer>("withdraw-bonus-details", {uses()}),
                                  answered<WithdrawMyBonusDetailsLayer>("withdraw-bonus-details-empty"),
                                  answered<WithdrawBonusHelp>("withdraw-bonus-help"),
                                  answered<WithdrawRuleLayer>("withdraw-rules"),
                                  discounted(answered<WithdrawRuleLayer>("withdraw-rules-discount")),
                                  discounted(answered<WithdrawActivity>("withdraw-offer")),
                              });
}

} // namespace zq
