#include "CashierFixture.h"
#include "app/global/GameGlobal.h"
#include "app/lobby/BindPhoneLayer.h"
#include "app/lobby/withdraw/WithdrawBankInfoLayer.h"
#include "app/lobby/withdraw/WithdrawLayer.h"
#include "app/lobby/withdraw/WithdrawNotices.h"
#include "app/msg/Records.h"
#include "app/msg/WalletMsgs.h"
#include "app/popMsg/LoadingView.h"
#include "engine/core/Clock.h"
#include "engine/ui/CheckBox.h"

namespace zq {
namespace {

using namespace testing;

TpReqShopBindInfoAck allBound(Amount canCashMoney = 50'000) {
    return {.upiName = "Asha",
            .upiPhone = "9000000001",
            .upiAccount = "asha@bank",
            .bankName = "Ravi",
            .bankAccount = "001234567890",
            .bankIfsc = "ABCD0001234",
            .bankNm = "Abcd",
            .cashBackPhone = "9000000002",
            .cashBackName = "Asha",
            .canCashMoney = canCashMoney};
}

void configure(std::string json) {
    g_gameGlobal->updateSystemPara({.paraID = para::kWithdrawRules, .valueStr = std::move(json)});
}

struct Withdraw : CashierFixture {
    void openForm(const TpReqShopBindInfoAck& ack = allBound()) {
        app.show<WithdrawLayer>();
        receive(ack);
    }

    std::string refusalOf(std::string_view amount) {
        app.type("amountValue", amount);
        app.tap("btnConfirm");
        return app.takeToast();
    }
};

TEST_F(Withdraw, OpensOnTheFirstOrTheBonusTabAndAsksForNothing) {
    app.show<WithdrawLayer>(3);
    EXPECT_TRUE(app.shows("panel_verify"));
    EXPECT_EQ(app.text("withdrawableValue"), "0");

    app.show<WithdrawLayer>(4);
    EXPECT_TRUE(app.shows("panel_bonus") && app.shows("btnBonus/selectedStatus"));
    EXPECT_FALSE(app.shows("panel_withdraw") || app.get("btnBonus").touchEnabled());
    for (const auto* tab : {"btnBalance", "btnDetails", "btnBonus", "btnWithdraw"})
        app.tap(tab);
    EXPECT_TRUE(app.shows("panel_withdraw"));
    EXPECT_FALSE(app.shows("panel_bonus") || app.shows("btnBonus/selectedStatus"));
    answerBinding(purpose::kUpi);
    EXPECT_THAT(server.all(), IsEmpty());

    press("btnClose");
    EXPECT_FALSE(app.find<WithdrawLayer>());
}

TEST_F(Withdraw, TheFormNeedsAPhoneAndAWholeAccountAndNothingUnbinds) {
    auto partial = allBound();
    partial.bankNm = "";
    partial.upiAccount = "null";
    openForm(partial);
    EXPECT_TRUE(app.shows("btnVerifyPhone/status"));
    EXPECT_FALSE(app.get("btnVerifyPhone").touchEnabled());
    EXPECT_FALSE(app.shows("btnVerifyBank/status") || app.shows("panel_modify"));

    receive(TpReqShopBindInfoAck{.upiName = "Asha", .upiPhone = "9000000001", .upiAccount = "asha@bank"});
    receive(TpReqShopBindInfoAck{.canCashMoney = 1'050});
    EXPECT_FALSE(app.shows("panel_verify"));
    EXPECT_EQ(app.text("withdrawableValue"), "10.5");
    app.tap("selectedBankPanel");
    EXPECT_EQ(app.toast(), Language::WITHDRAW_NO_BANK);
    EXPECT_EQ(app.text("UPIorBankValue"), "asha@bank");
}

TEST_F(Withdraw, APhoneKeptOnTheDeviceIsNoBinding) {
    app.show<WithdrawLayer>();
    press("btnVerifyPhone");
    app.type("nameValue", "Asha");
    app.type("phoneValue", "9000000002");
    press("btnConfirm");
    EXPECT_EQ(PayerDetails::stored().phone, "9000000002");
    EXPECT_FALSE(app.find<BindPhoneLayer>() || app.shows("btnVerifyPhone/status"));
}

TEST_F(Withdraw, SendsWholeRupeesToTheChosenAccount) {
    openForm();
    app.type("amountValue", "120.5");
    EXPECT_EQ(app.text("amountValue"), "120");
    app.tap("btnConfirm");
    EXPECT_THAT(server.last<StartWithdrawMsg>(),
                AllOf(Field(&StartWithdrawMsg::money, 12'000), Field(&StartWithdrawMsg::paymentModes, "BankCard")));
    EXPECT_TRUE(LoadingView::isOpen());
    app.advance(8.1);
    EXPECT_FALSE(LoadingView::isOpen());

    app.tap("selectedUPIPanel");
    EXPECT_TRUE(app.get<CheckBox>("selectedUPIPanel/CheckBox").checked());
    app.tap("btnConfirm");
    EXPECT_EQ(server.last<StartWithdrawMsg>().paymentModes, "UPI");
    receive(StartWithdrawMsgAck{.message = 5});
    EXPECT_EQ(app.takeToast(), Language::withdraw_result_5);
    receive(StartWithdrawMsgAck{.message = 6});
    EXPECT_EQ(app.takeToast(), "6");

    app.tap("btnBalance");
    app.tap("btnWithdraw");
    EXPECT_EQ(app.text("UPIorBankValue"), "001234567890");
}

TEST_F(Withdraw, TheLimitsAreInclusive) {
    openForm();
    EXPECT_EQ(refusalOf("."), Language::INPUT_TIPS9);
    EXPECT_EQ(refusalOf("99"), "The minimum withdrawal is ₹100.");
    EXPECT_EQ(refusalOf("501"), Language::INPUT_TIPS11);
    EXPECT_THAT(server.all(), IsEmpty());
    EXPECT_EQ(refusalOf("500"), "");

    configure(R"({"minMoney": "5", "maxMoney": 300})");
    openForm();
    EXPECT_EQ(app.text("txt1"), "Withdraw limit:5-300");
    EXPECT_EQ(refusalOf("301"), Language::INPUT_TIPS11);
    for (const auto* amount : {"5", "300"}) {
        EXPECT_EQ(refusalOf(amount), "");
        receive(StartWithdrawMsgAck{});
        app.takeToast();
    }
    EXPECT_THAT(server.sent<StartWithdrawMsg>(), SizeIs(3));
}

TEST_F(Withdraw, TheDiscountShowsOnlyInsideItsWindow) {
    app.show<WithdrawActivity>();
    EXPECT_FALSE(app.shows("activityTime"));

    const auto at = [now = wallClock().seconds()](int s) { return formatLocalTime("%Y-%m-%d %H:%M:%S", now + s); };
    configure(fmt::format(R"({{"discountStartTime": "{}", "discountEndTime": "{}"}})", at(10), at(20)));
    for (const bool open : {false, true, false}) {
        app.show<WithdrawLayer>();
        EXPECT_EQ(app.shows("50POff"), open);
        press("btnWithdrawRule");
        EXPECT_EQ(app.shows("tipLabel_5"), open);
        EXPECT_EQ(app.shows("tipLabel_6"), open);
        app.advance(11);
    }

    app.show<WithdrawActivity>();
    app.tapAt({10, 10});
    app.settle();
    EXPECT_EQ(app.text("activityTime"), "Activity Time: " + at(10) + "~" + at(20));
}

struct PayoutAccount : Withdraw {
    struct Step {
        std::string_view field, text, nextMistake;
    };

    void fillIn(std::initializer_list<Step> steps) {
        for (const Step& step : steps) {
            EXPECT_THAT(server.all(), IsEmpty());
            app.type(step.field, step.text);
            app.tap("btnSubmit");
            EXPECT_EQ(app.takeToast(), step.nextMistake) << step.field << ' ' << step.text;
        }
    }

    auto sentFields() const {
        const auto sent = server.last<MobileCodeMsg>();
        return std::tuple(sent.unused5, sent.upiName, sent.phoneNumber, sent.account, sent.extInfo);
    }
};

TEST_F(PayoutAccount, TheUpiFormIsCheckedInOrderAndSent) {
    app.show<WithdrawLayer>();
    press("btnVerifyBank");
    EXPECT_EQ(app.text("titleBg/title"), "Bank Details");
    fillIn({{"nameValue", "é", Language::INPUT_TIPS1},
            {"nameValue", "Asha", Language::INPUT_TIPS2},
            {"phoneValue", "900000000", Language::Illegal_Phone},
            {"phoneValue", "90000000012", Language::INPUT_TIPS4},
            {"UPIValue", "asha@bank", ""}});
    EXPECT_THAT(sentFields(), FieldsAre(0x88, "Asha", "919000000001", "asha@bank", ""));

    answerBinding(purpose::kPayer);
    EXPECT_TRUE(app.find<WithdrawBankInfoLayer>());
    answerBinding(purpose::kUpi, "Saved");
    EXPECT_EQ(app.toast(), "Saved");
    EXPECT_FALSE(app.find<WithdrawBankInfoLayer>());
}

TEST_F(PayoutAccount, TheBankFormIsCheckedInOrderAndSent) {
    app.show<WithdrawBankInfoLayer>(BankInfoParams{.pSubType = PayoutMode::bank});
    fillIn({{"nameValue", "Ravi", Language::INPUT_TIPS5},
            {"accountValue", "98765", Language::INPUT_TIPS8},
            {"accountValue", "987654", Language::INPUT_TIPS6},
            {"IFSCValue", "abcd-0001234", Language::INPUT_TIPS5},
            {"BankNameValue", "Abcd", ""}});
    EXPECT_THAT(sentFields(), FieldsAre(0x87, "Ravi", "ABCD0001234", "987654", "Abcd"));
    EXPECT_THAT(app.log, Not(HasSubstr("987654")));

    answerBinding(purpose::kBankAccount);
    EXPECT_FALSE(app.find<WithdrawBankInfoLayer>() || app.shows("tipBg"));
}

TEST_F(PayoutAccount, EachFormKeepsItsOwnHolder) {
    openForm();
    press("btnModify");
    EXPECT_EQ(app.text("titleBg/title"), "Modify");
    app.tap("selectedUPIPanel");
    EXPECT_EQ(app.text("nameValue"), "Asha");
    app.type("nameValue", "Meera");
    app.tap("selectedBankPanel");
    app.tap("btnSubmit");
    EXPECT_THAT(sentFields(), FieldsAre(0x87, "Ravi", "ABCD0001234", "001234567890", "Abcd"));
    app.tap("selectedUPIPanel");
    app.tap("btnSubmit");
    EXPECT_THAT(sentFields(), FieldsAre(0x88, "Meera", "919000000001", "asha@bank", ""));
}

TEST_F(PayoutAccount, ACloseFunctionThatKeepsItOpenRunsAfterTheZoom) {
    bool called = false;
    app.show<WithdrawBankInfoLayer>().setCloseFunc([&called] { called = true; }, true);
    app.tap("btnClose");
    EXPECT_FALSE(called);
    app.settle();
    EXPECT_TRUE(called && app.find<WithdrawBankInfoLayer>());
}

TEST(WithdrawOffline, SubmittingSaysThatThereIsNoNetwork) {
    AppDriver app;
    BankInfoParams params;
    params.pInfo.take(allBound());
    app.show<WithdrawBankInfoLayer>(params);
    app.tap("btnSubmit");
    EXPECT_EQ(app.toast(), Language::TIPS_NETEORRN);
    app.tap("btnClose");
    EXPECT_FALSE(app.find<WithdrawBankInfoLayer>());
}

} // namespace
} // namespace zq
