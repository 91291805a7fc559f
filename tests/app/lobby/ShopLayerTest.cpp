/*
 * Checks the recharge shop from the item list to the payment page. A test opens ShopLayer, feeds
 * it the items and the payer's details, picks a tile or types an amount, and confirms in a box
 * before a purchase request goes out. The server's answer then opens an address or shows a toast,
 * and the address is kept for reopening until the payment ends. Item prices are in hundredths of a
 * rupee, typed amounts in whole rupees.
 */
#include "app/lobby/shop/ShopLayer.h"

#include "CashierFixture.h"
#include "app/global/GameConstant.h"
#include "app/global/GameGlobal.h"
#include "app/msg/ShopMsgs.h"
#include "app/msg/TableMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "app/popMsg/LoadingView.h"
#include "engine/core/Json.h"
#include "engine/io/KeyValueStore.h"

namespace zq {
namespace {

using namespace testing;

// Four items arrive but two become tiles: 5000 and 6000 lie just outside the range of recharge
// items, while 5001 and 5999 lie inside it. The price is what the player pays and property_1 what
// the box promises, so 5'050 reads as ₹50.5.
RefreshItemBaseMsgAck twoItems() {
    return {.itemList = {{.base_id = 5000, .price = 100},
                         {.base_id = 5001, .price = 5'000, .property_1 = 5'050, .property_2 = 10, .property_4 = 5},
                         {.base_id = 5999, .price = 30'000, .property_1 = 33'000, .property_2 = 20, .property_5 = 1},
                         {.base_id = 6000, .price = 200}}};
}

struct ServerShop : CashierFixture {
    ServerShop() : CashierFixture(R"({"G_PAY_SCHEMES": ["upi"]})") {}

    // Both answers are needed before a purchase: without items nothing can be chosen, and without
    // a payer's name and phone Pay leads to the binding popup.
    ShopLayer& openStocked() {
        auto& shop = app.show<ShopLayer>();
        receive(twoItems());
        receive(TpReqShopBindInfoAck{.payPlayerName = "Asha", .payPhone = "9000000001"});
        return shop;
    }

    // Flattens the list's rows into one sequence in item order, so index 1 is the second item
    // whichever row holds it.
    std::vector<Node*> tiles() {
        std::vector<Node*> all;
        for (const Node* row : rows("ListView"))
            std::ranges::copy(row->children(), std::back_inserter(all));
        return all;
    }

    std::string afterTyping(std::string_view amount) {
        app.type("cashValue", amount);
        return app.text("cashValue");
    }

    // An item purchase carries the item id and amount 0; a typed one carries id 0 and the amount
    // in rupees.
    auto purchase() const {
        const auto sent = server.last<RequestBuyDaoJu>();
        return std::tuple(sent.itemID, sent.count, sent.payType, sent.amount);
    }
};

TEST_F(ServerShop, ShowsThePricesOfTheLatestRechargeItems) {
    g_gameGlobal->getMyselfInfo().account = "asha";
    app.show<ShopLayer>();
    EXPECT_THAT(server.commands(), ElementsAre(Cmd::MSG_GAME_REFRESH_ITEM_BASE, Cmd::MSG_TP_REQ_SHOP_BIND_INFO));
    EXPECT_EQ(server.last<RefreshItemBaseMsg>().account, "asha");

    receive(twoItems());
    app.tap(tiles().at(1)->get("bg"));
    EXPECT_EQ(app.text("totalValue"), "300");
    // A repeated answer replaces the tiles instead of adding to them, and the choice returns to
    // the first item, so the total falls from 300 to 50.
    receive(twoItems());
    ASSERT_THAT(tiles(), SizeIs(2));
    EXPECT_THAT(tiles()[1]->get<Label>("num").text(), EndsWith("300"));
    EXPECT_EQ(app.text("totalValue"), "50");
}

TEST_F(ServerShop, TwoRowsOfItemsShowWholeWithTheirAmounts) {
    app.show<ShopLayer>();
    RefreshItemBaseMsgAck eight;
    for (int item = 1; item <= 8; ++item)
        eight.itemList.push_back({.base_id = 5000 + item, .price = 10'000 * item});
    receive(eight);
    app.settle();
    ASSERT_THAT(tiles(), SizeIs(8));
    const Rect list = app.get("ListView").worldBox();
    for (const Node* tile : tiles()) {
        const Rect amount = tile->get("num").worldBox();
        // Two opposite corners inside the list mean that the whole amount is inside, since both
        // boxes are upright rectangles.
        EXPECT_TRUE(list.contains({amount.x, amount.y}) && list.contains({amount.right(), amount.top()}))
            << tile->tag();
        for (const Node* other : tiles())
            EXPECT_TRUE(other == tile ||
                        !other->get("contentBg").worldBox().intersects(tile->get("contentBg").worldBox()));
    }
}

TEST_F(ServerShop, BuysTheItemThatTheBoxNamed) {
    openStocked();
    press("btnConfirm");
    EXPECT_EQ(app.boxText(), "Add ₹50.5 to your balance?");
    press("cancelBtn");
    EXPECT_THAT(server.sent<RequestBuyDaoJu>(), IsEmpty());

    app.tap(tiles().at(1)->get("bg"));
    press("btnConfirm");
    // A new list arrives while the box is open and would move the choice back to 5001. The
    // purchase must still be for 5999, the item the player was asked about.
    receive(twoItems());
    press("confirmBtn");
    EXPECT_THAT(purchase(), FieldsAre(5999, 1, 11, 0));
    EXPECT_EQ(jsonField<int>(store().getJson("ReportPointMsg"), "CZDJ100"), 1);
    EXPECT_TRUE(LoadingView::isOpen());
    // No answer comes, so the loading view has to close by itself within five seconds.
    app.advance(5);
    EXPECT_FALSE(LoadingView::isOpen());
    EXPECT_EQ(app.boxText(), "");
}

TEST_F(ServerShop, ATypedAmountIsBoughtInWholeRupeesWhicheverTileIsLit) {
    openStocked();
    // A lone point leaves the field empty, and typing has already taken the place of the first
    // tile, so there is nothing to buy.
    EXPECT_EQ(afterTyping("."), "");
    app.tap("btnConfirm");
    EXPECT_EQ(app.takeToast(), Language::CHOOSE_ONEGOODS);

    EXPECT_EQ(afterTyping("12.5"), "12");
    // Tapping a tile does not displace the typed amount: the box and the request both keep 12.
    app.tap(tiles().at(1)->get("bg"));
    press("btnConfirm");
    EXPECT_EQ(app.boxText(), "Add ₹12 to your balance?");
    press("confirmBtn");
    EXPECT_THAT(purchase(), FieldsAre(0, 1, 11, 12));
}

TEST_F(ServerShop, TheAmountIsHeldWithinTheServersLimits) {
    g_gameGlobal->updateSystemPara({.paraID = para::kRechargeSize, .pro_1 = 20, .pro_2 = 900});
    openStocked();
    // Leaving the field applies both limits: nothing and 19 rise to 20, 901 falls to 900, and 021
    // loses its leading zero.
    for (const auto& [typed, kept] : {std::pair{"", "20"}, {"19", "20"}, {"021", "21"}, {"901", "900"}})
        EXPECT_EQ(afterTyping(typed), kept) << typed;

    auto& field = app.get<EditBox>("cashValue");
    field.beginEditing();
    field.setText("");
    // During editing only the upper limit acts, because a 9 may be the start of a larger number.
    // Adding 99 makes 999, which is cut to 900 at once.
    field.typed("9");
    EXPECT_EQ(field.text(), "9");
    field.typed("99");
    EXPECT_EQ(field.text(), "900");

    // Pay is pressed with the caret still in the field.
    field.setText("5");
    press("btnConfirm");
    EXPECT_EQ(app.boxText(), "Add ₹20 to your balance?");
}

TEST_F(ServerShop, OnlyTheServersPayerDetailsCountAndTheyCanBeSkippedOnce) {
    // Details saved on the device are not enough: Pay still opens the binding popup below. The
    // server's text "null" counts as missing too.
    PayerDetails{"Meera", "9000000003"}.save();
    app.show<ShopLayer>();
    const std::string noName = app.text("nameBg/name");
    receive(twoItems());
    receive(TpReqShopBindInfoAck{.payPlayerName = "null", .payPhone = "null"});
    EXPECT_EQ(app.text("nameBg/name"), noName);

    press("btnConfirm");
    press("skipBtn");
    EXPECT_THAT(app.boxText(), HasSubstr("50.5"));
    press("cancelBtn");
    press("btnConfirm");
    EXPECT_TRUE(app.find<BindPhoneLayer>());

    // The requests sent on opening are cleared first, so the single command expected below stems
    // from the binding answers: of the two, just one asks for the details again.
    server.clear();
    answerBinding(purpose::kUpi);
    answerBinding(purpose::kPayer);
    EXPECT_THAT(server.commands(), ElementsAre(Cmd::MSG_TP_REQ_SHOP_BIND_INFO));
    // The é and the space before it do not reach the label. The phone is missing, so binding is
    // still required, and this time it cannot be skipped.
    receive(TpReqShopBindInfoAck{.payPlayerName = "Asha é"});
    app.settle();
    EXPECT_EQ(app.text("nameBg/name"), "Asha");
    press("btnConfirm");
    EXPECT_TRUE(app.find<BindPhoneLayer>());
    EXPECT_FALSE(app.shows("skipBtn"));
}

TEST_F(ServerShop, NothingIsBoughtBeforeTheItemsArrive) {
    app.show<ShopLayer>();
    receive(TpReqShopBindInfoAck{.payPlayerName = "Asha", .payPhone = "9000000001"});
    // The payer is complete and an amount is typed, so the missing item list is the one thing that
    // holds the purchase back.
    app.type("cashValue", "100");
    press("btnConfirm");
    EXPECT_EQ(app.toast(), Language::CHOOSE_ONEGOODS);
    EXPECT_EQ(app.boxText(), "");
}

TEST_F(ServerShop, ThePurchaseAnswerOpensAPaymentAddressOrSaysWhyNot) {
    struct Case {
        int result;
        std::string payUrl, otherstr, opened;
        std::string_view toast;
    };
    const std::string page = "https://pay.example/1";
    const std::string code = R"({"code_url": "upi://pay?pa=shop"})";
    const auto busy = Language::withdraw_result_6;
    openStocked();
    // With result 0, payUrl goes before code_url, and other plain text is shown as a toast. A
    // negative result ignores the address and shows the server's text, or the busy message if
    // there is none. A code_url that is no string does nothing, and http or file addresses are
    // refused with the busy message.
    for (const Case& test : {Case{0, page, code, page},
                             {0, "", code, "upi://pay?pa=shop"},
                             {-2, page, "Too many orders", "", "Too many orders"},
                             {-1, page, "", "", busy},
                             {0, "", "Closed today", "", "Closed today"},
                             {0, "", R"({"code_url": 7})"},
                             {0, "http://pay.example/1", "", "", busy},
                             {0, "", R"({"code_url": "file:///etc/hosts"})", "", busy}}) {
        SCOPED_TRACE(test.payUrl + test.otherstr);
        app.openedUrls = {};
        receive(RequestBuyDaoJuAck{.otherstr = test.otherstr, .result = test.result, .payUrl = test.payUrl});
        EXPECT_EQ(app.openedUrls.empty() ? "" : app.openedUrls.back(), test.opened);
        EXPECT_EQ(app.takeToast(), test.toast);
    }
}

TEST_F(ServerShop, AnAddressIsReopenedOnlyUntilThePaymentEnds) {
    const auto reopens = [this] {
        app.openedUrls = {};
        // Raises the event for coming back to the foreground during a payment; the recorded
        // addresses are emptied first so that only a new opening counts.
        GlobalEventManager->onEvent(ENTER_FORE_H5_PAYING);
        app.settle();
        return !app.openedUrls.empty();
    };
    const RequestBuyDaoJuAck order{.payUrl = "https://pay.example/1"};
    openStocked();
    receive(order);
    // Result 1 leaves the payment open, and the address survives repeated returns. The same
    // message with the default result ends it, as does a NotifyPayInfoStateMsg.
    receive(PlayerGameOpertaionAckMsg{.opertaionID = g_gameConstant::GAME_OPERTAION_BUY_ITEM, .result = 1});
    EXPECT_TRUE(reopens());
    EXPECT_TRUE(reopens());
    receive(PlayerGameOpertaionAckMsg{.opertaionID = g_gameConstant::GAME_OPERTAION_BUY_ITEM});
    EXPECT_FALSE(reopens());

    receive(order);
    receive(NotifyPayInfoStateMsg{});
    EXPECT_FALSE(reopens());
}

TEST_F(ServerShop, ThePreviewUsesTheRatesOfTheLastItemReached) {
    struct Case {
        std::string_view typed, cashback, bonus, total;
    };
    ShopLayer& shop = openStocked();
    // The rates belong to the largest item price not above the amount: 49 reaches none, 299 still
    // uses the ₹50 item. There property_2 gives 10% cashback and property_4 5% bonus, so 50
    // becomes 57.50. At 1000 the second item applies, and its 20 and 1 from property_5 add up to
    // 21% cashback, or 210.
    for (const Case& test : {Case{"49", "+₹0.00", "+₹0.00", "=₹49.00"},
                             {"50", "+₹5.00", "+₹2.50", "=₹57.50"},
                             {"299", "+₹29.90", "+₹14.95", "=₹343.85"},
                             {"1000", "+₹210.00", "+₹0.00", "=₹1210.00"}}) {
        app.type("cashValue", test.typed);
        shop.updateLb();
        EXPECT_EQ(app.text("cashbackValue"), test.cashback);
        EXPECT_EQ(app.text("txtBonus/bonusValue"), test.bonus);
        EXPECT_EQ(app.text("totalValue"), test.total);
    }
    EXPECT_FALSE(app.shows("lightFlag"));
}

} // namespace
} // namespace zq
