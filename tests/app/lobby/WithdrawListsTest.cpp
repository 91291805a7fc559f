/*
 * Checks the withdrawal order list, the gold ledger and the bonus tab, which show server answers
 * page by page. A test opens a layer, feeds it an answer, and compares the rows with the requests
 * that paging or touching a row sends out. Amounts arrive in hundredths and are shown without
 * trailing zeros. The lists differ in what an empty answer does and in whether paging asks the
 * server at all.
 */
#include "CashierFixture.h"
#include "app/lobby/shop/ShopLayera.h"
#include "app/lobby/withdraw/WithdrawLayer.h"
#include "app/lobby/withdraw/WithdrawMyOrdersLayer.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/BonusMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "app/platform/Platform.h"
#include "app/popMsg/LoadingView.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"

namespace zq {
namespace {

using namespace testing;
using WithdrawLists = CashierFixture;

TEST_F(WithdrawLists, ThePagerFollowsTheAnswer) {
    struct Case {
        int page, size, totalCount;
        std::vector<int> asked;
    };
    app.show<WithdrawMyOrdersLayer>();
    // Fifteen orders by 7 make three pages and fourteen make two, so page 2 of 14 has no next one.
    // A size of 0 or below allows no paging at all.
    for (const Case& test : {Case{1, 7, 15, {2}}, Case{2, 7, 15, {1, 3}}, Case{3, 7, 15, {2}}, Case{2, 7, 14, {1}},
                             Case{1, 0, 15, {}}, Case{1, -7, 15, {}}}) {
        receive(QueryMyWithdrawalLogAck{
            .page = test.page, .size = test.size, .totalCount = test.totalCount, .myOrderList = {{}}});
        EXPECT_EQ(app.text("page"), std::to_string(test.page));
        server.clear();
        // lastPage means the previous page. Both taps count from the page in the answer, not from
        // each other, so page 2 asks for 1 and then 3.
        app.tap("lastPage");
        app.tap("nextPage");
        std::vector<int> asked;
        for (const auto& query : server.sent<QueryMyWithdrawalLog>())
            asked.push_back(query.page);
        EXPECT_EQ(asked, test.asked) << test.page << " of " << test.totalCount << " by " << test.size;
        // Each answer replaces the rows of the one before; otherwise the count would grow with the
        // cases.
        EXPECT_THAT(rows(), SizeIs(1));
    }
}

TEST_F(WithdrawLists, OrdersAreSearchedForAndCopiedWhole) {
    app.show<WithdrawMyOrdersLayer>();
    EXPECT_EQ(app.text("txt5"), "Searching...");
    EXPECT_THAT(server.last<QueryMyWithdrawalLog>(),
                AllOf(Field(&QueryMyWithdrawalLog::page, 1), Field(&QueryMyWithdrawalLog::size, 7)));

    receive(QueryMyWithdrawalLogAck{.page = 1,
                                    .size = 7,
                                    .totalCount = 2,
                                    .myOrderList = {{.receiptAmount = 10'050, .dfSn = "ABCDEFGHIJKLMNOPQ"},
                                                    {.receiptAmount = 20'000, .dfSn = "ABCDEFGHIJKLMNOPQR"}}});
    // An order number of 17 characters is shown whole, while one of 18 keeps its first four and
    // last three. The copy below takes the full number, not the shortened label.
    EXPECT_THAT(column("orderID"), ElementsAre("ABCDEFGHIJKLMNOPQ", "ABCD****PQR"));
    EXPECT_THAT(column("amount"), ElementsAre("100.5", "200"));
    app.tap(*rows()[1]);
    EXPECT_EQ(Platform::getMySetClipboardMSg(), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(app.toast(), Language::COPY_SUCCEED);

    // The total still says 2, but the answer brings no orders, and that alone hides the list and
    // the pager.
    receive(QueryMyWithdrawalLogAck{.page = 2, .size = 7, .totalCount = 2});
    EXPECT_THAT(app.texts(), Contains("It is empty..."));
    EXPECT_FALSE(app.shows("Listview") || app.shows("ListPageController"));
}

TEST_F(WithdrawLists, OnlyARejectedOrFailedOrderSaysThatItFailed) {
    struct Case {
        int status, lastResult;
        std::string_view text;
        bool explained = false;
    };
    app.show<WithdrawMyOrdersLayer>();
    // Status 1 leaves the wording to lastResult, from -1 to 2, while 0, 2 and 3 have a fixed text
    // whatever lastResult says. Unknown combinations show none. A status 1 order with result 2
    // reads as failed but gives no explanation when touched.
    for (const Case& test : {Case{0, 2, "Under review"}, Case{1, -1, "No result"}, Case{1, 0, "Withdrawing"},
                             Case{1, 1, "Accomplish"}, Case{1, 2, "Withdraw failed"}, Case{2, 1, "Rejected", true},
                             Case{3, 0, "Fail", true}, Case{1, 3, ""}, Case{4, 0, ""}}) {
        receive(QueryMyWithdrawalLogAck{.page = 1,
                                        .size = 7,
                                        .totalCount = 1,
                                        .myOrderList = {{.status = test.status, .lastResult = test.lastResult}}});
        const auto& button = rows()[0]->get<Button>("status");
        EXPECT_EQ(button.visible() ? button.text() : "", test.text);
        // The tap goes to a position because the button may be hidden, and a hidden one must not
        // answer either.
        app.tapAt(button.worldPosition());
        EXPECT_EQ(app.takeToast(), test.explained ? Language::WITHDRAWAL_FAILED : "") << test.text;
    }
}

TEST_F(WithdrawLists, TheLedgerShowsAnAnswerUntilItIsTouched) {
    app.show<WithdrawLayer>();
    app.tap("btnDetails");
    EXPECT_TRUE(app.shows("noRecordTips"));
    receive(MsgGoldDetailLogMsgAck{
        .page = 3, .pSize = 6, .totalCount = 13, .goldList = {{"noon", "Rummy", 3, 0}, {"dusk", "Fee", 2, -1'050}}});
    // Type 3 has a text, while type 2 has none here and shows its number. Zero counts as a gain,
    // with a plus sign and in green; -1'050 becomes -10.5 in red.
    EXPECT_THAT(column("Type"), ElementsAre("Won", "2"));
    EXPECT_THAT(column("amount"), ElementsAre("+0", "-10.5"));
    EXPECT_EQ(rows()[0]->get<Label>("amount").style().color, (Color{0, 200, 0}));
    EXPECT_EQ(rows()[1]->get<Label>("amount").style().color, (Color{255, 0, 0}));

    // Touching the pager drops the shown rows and brings back the empty notice without sending a
    // request.
    app.tap("lastPage");
    EXPECT_TRUE(app.shows("noRecordTips"));
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(server.all(), IsEmpty());
}

TEST_F(WithdrawLists, TheLedgersPickersKeepTheirChoice) {
    // Goes back in steps of 86'400 seconds from the app's wall clock, so the expected dates follow
    // the same clock as the picker.
    const auto daysAgo = [](int days) { return formatLocalTime("%Y-%m-%d", wallClock().seconds() - days * 86'400); };
    app.show<WithdrawLayer>();
    app.tap("btnDetails");
    EXPECT_EQ(app.text("SelectedDate"), daysAgo(0));
    app.tap("btnSelectDate");
    const auto days = rows("listviewDate");
    ASSERT_THAT(days, SizeIs(30));
    EXPECT_EQ(days.back()->get<Label>("DateValue").text(), daysAgo(29));
    app.tap(*days[2]);
    // The rows fetched before the tap are read again here, so the picker has to recolour its rows
    // and not rebuild them.
    EXPECT_EQ(days[2]->get<Label>("DateValue").style().color, (Color{253, 176, 170}));
    EXPECT_EQ(days[0]->get<Label>("DateValue").style().color, (Color{191, 191, 191}));
    app.tap("btnSelectType");
    app.tap("Type_5");
    // The second opening is closed by touching the mask, which must hide the picker without losing
    // the type chosen before.
    app.tap("btnSelectType");
    app.tap("panelMaskDetails");
    EXPECT_FALSE(app.shows("panelDate") || app.shows("panelType") || app.shows("panelMaskDetails"));

    // Leaving the tab and returning must not reset the pickers to today and the default type.
    app.tap("btnBonus");
    app.tap("btnDetails");
    EXPECT_EQ(app.text("SelectedDate"), daysAgo(2));
    EXPECT_EQ(app.text("SelectedType"), "Withdraw");
}

TEST_F(WithdrawLists, ABonusTotalFetchesTheLog) {
    app.show<WithdrawLayer>(WithdrawLayer::kBonus);
    receive(MyBonustotalMsgAck{.sum = 1'550});
    // A total of 0 also fetches the log, hence two requests, but the label stays at 15.5.
    receive(MyBonustotalMsgAck{.sum = 0});
    EXPECT_EQ(app.text("bonusValue"), "15.5");
    EXPECT_THAT(server.sent<MyBonusLogMsg>(),
                AllOf(SizeIs(2), Each(AllOf(Field(&MyBonusLogMsg::page, 1), Field(&MyBonusLogMsg::size, 5)))));

    // Eleven entries by 5 make three pages, so page 2 can be asked for. The second entry's
    // combination of type and subtype has no text and leaves its column blank.
    receive(MyBonusLogMsgAck{.page = 1,
                             .size = 5,
                             .totalCount = 11,
                             .logList = {{.rewardNum = 500, .rewardType = 3, .rewardSubType = 2},
                                         {.rewardNum = -500, .rewardType = 2, .rewardSubType = 2}}});
    EXPECT_THAT(column("rewardType", "Listview2"), ElementsAre(Language::REWARDSTYPE4, ""));
    app.tap("nextPage");
    EXPECT_EQ(server.last<MyBonusLogMsg>().page, 2);
    EXPECT_TRUE(LoadingView::isOpen());

    // An answer without entries but with a total of 11 keeps the rows of page 1. Only when the
    // total is 0 as well do the list and pager give way to the empty notice.
    receive(MyBonusLogMsgAck{.page = 2, .size = 5, .totalCount = 11});
    EXPECT_THAT(column("changeNum", "Listview2"), ElementsAre("+5", "-5"));
    EXPECT_FALSE(app.shows("noBonusTips"));
    receive(MyBonusLogMsgAck{.page = 1, .size = 5});
    EXPECT_TRUE(app.shows("noBonusTips"));
    EXPECT_FALSE(app.shows("Listview2") || app.shows("ListPageCtrl"));
}

TEST_F(WithdrawLists, TheBonusTabOpensAGrantsUsesTheHelpAndTheShop) {
    app.show<WithdrawLayer>(WithdrawLayer::kBonus);
    receive(MyBonusLogMsgAck{
        .page = 1, .size = 5, .totalCount = 1, .logList = {{.createTime = "A", .invalidTime = "B", .rewardId = "C"}}});
    const auto query = [this] {
        const auto sent = server.last<MyBonusDetailsLogMsg>();
        return std::tuple(sent.page, sent.size, sent.startTime, sent.endTime, sent.rewardId);
    };
    press("detailsBtn");
    // The grant's creation and expiry times become the time range of the query, and its rewardId
    // narrows it to that grant.
    EXPECT_THAT(query(), FieldsAre(1, 6, "A", "B", "C"));
    receive(MyBonusDetailsLogMsgAck{.page = 1,
                                    .size = 6,
                                    .totalCount = 7,
                                    .logList = {{.useNum = 250, .rewardType = 502}, {.useNum = 5, .rewardType = 503}}});
    // Uses arrive as positive numbers and are shown as deductions: 250 becomes -2.5 and 5 becomes
    // -0.05. Type 503 has no text.
    EXPECT_THAT(column("bonuschange"), ElementsAre("-2.5", "-0.05"));
    EXPECT_THAT(column("type"), ElementsAre(Language::REWARDSTYPE6, ""));
    app.tap("nextPage");
    // Turning the page must repeat the range and the id of the opened grant; seven entries by 6
    // leave one more page.
    EXPECT_THAT(query(), FieldsAre(2, 6, "A", "B", "C"));
    press("btnClose");

    press("btnBonusHelp");
    EXPECT_TRUE(app.find<WithdrawBonusHelp>());
    press("closeBtn");
    press("btnAddcash");
    EXPECT_TRUE(app.find<ShopLayera>());
}

} // namespace
} // namespace zq
