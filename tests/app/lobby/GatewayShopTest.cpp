#include "LobbyFixture.h"
#include "app/global/Config.h"
#include "app/lobby/shop/ShopLayera.h"
#include "app/msg/AccountMsgs.h"
#include "app/msg/WalletMsgs.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/io/Http.h"
#include "engine/ui/Button.h"
#include "support/HttpServer.h"

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kPayIn = "/payment/test/create/payin";
constexpr auto kPage = "https://pay.example/order/1";

std::string replyWith(const Json& page) {
    return toText({{"data", {{"paymentPgUrl", page}}}});
}

struct GatewayShop : LobbyFixture {
    GatewayShop() {
        g_config->G_PAY_GATEWAY_URL = gateway.url("");
        g_config->G_PAY_APP_ID = "123456789";
        gateway.serve(kPayIn, {replyWith(kPage)});
        PayerDetails{"Asha", "9000000001"}.save();
    }
    void pay() {
        app.tap("btnConfirm");
        finishRequests(http());
    }
    [[nodiscard]] Json order(std::size_t index) const { return Json::parse(gateway.requests().at(index).body); }

    HttpServer gateway;
};

TEST_F(GatewayShop, PayPostsTheChosenAmountAndOpensThePage) {
    auto& shop = app.show<ShopLayera>();
    const std::int64_t now = wallClock().seconds();
    pay();
    EXPECT_EQ(order(0), (Json{{"amount", 10000},
                              {"payerName", "Asha"},
                              {"appId", "123456789"},
                              {"payerPhone", "9000000001"},
                              {"transferId", now}}));
    EXPECT_EQ(gateway.requests()[0].headers.at("Content-Type"), "application/json");
    EXPECT_THAT(app.openedUrls, ElementsAre(kPage));

    const auto tiles = shop.get("ListView").content().children().front()->children();
    app.tap(tiles.at(3)->get("bg"));
    EXPECT_EQ(app.text("cashValue"), "1000");
    EXPECT_TRUE(tiles[3]->get("lightFlag").visible());
    EXPECT_FALSE(tiles[0]->get("lightFlag").visible());
    pay();
    ASSERT_EQ(wallClock().seconds(), now);
    EXPECT_EQ(order(1)["amount"], 100000);
    EXPECT_EQ(order(1)["transferId"], now + 1);
    EXPECT_THAT(app.log, testing::Not(testing::ContainsRegex("9000000001|pay.example")));
}

TEST_F(GatewayShop, OneOrderIsInFlightAndOutlivesTheShop) {
    auto& shop = app.show<ShopLayera>();
    shop.onBtnConfirmClick();
    shop.closeView();
    app.scene().add<ShopLayera>().onBtnConfirmClick();
    app.scene().removeAllChildren();
    finishRequests(http());
    EXPECT_EQ(gateway.requests().size(), 1u);
    EXPECT_THAT(app.openedUrls, ElementsAre(kPage));
}

TEST_F(GatewayShop, OnlyAnHttpsPageOfASuccessfulReplyOpens) {
    const HttpServer::Reply replies[] = {
        {replyWith(kPage), 500},
        {replyWith(kPage), 207},
        {"<html>"},
        {R"({"data": 1})"},
        {replyWith("")},
        {replyWith(5)},
        {replyWith("file:///")},
        {replyWith("http://pay.example")},
    };
    app.show<ShopLayera>();
    for (const auto& reply : replies) {
        gateway.serve(kPayIn, reply);
        pay();
    }
    EXPECT_EQ(gateway.requests().size(), std::size(replies)) << "a failure must not block the next order";
    EXPECT_THAT(app.openedUrls, IsEmpty());
}

TEST_F(GatewayShop, WithoutAnAppIdNothingIsSent) {
    g_config->G_PAY_APP_ID = "";
    app.show<ShopLayera>();
    pay();
    EXPECT_EQ(app.toast(), Language::PAYMENTS_NOT_SET_UP);
    EXPECT_THAT(gateway.requests(), IsEmpty());
}

TEST_F(GatewayShop, WithoutAPayerItAsksForOneAndShowsTheAnswer) {
    PayerDetails{}.save();
    app.show<ShopLayera>();
    pay();
    app.settle();
    EXPECT_FALSE(app.shows("skipBtn"));
    EXPECT_FALSE(app.shows("otpPanel"));
    app.type("nameValue", "Ravi Kumar");
    app.type("phoneValue", "9000000002 ext 3");
    click("btnConfirm");
    EXPECT_EQ(app.toast(), Language::BINGING_PAYPHONE);
    EXPECT_FALSE(app.find<BindPhoneLayer>());
    EXPECT_EQ(app.text("nameBg/name"), "RaviKumar");
    EXPECT_EQ(app.text("phoneNumBg/phone"), "9000000002");
    EXPECT_THAT(gateway.requests(), IsEmpty());
}

TEST_F(GatewayShop, ItDoesNotListenForTheServersPayerButCanTakeOne) {
    PayerDetails{}.save();
    auto& shop = app.show<ShopLayera>();
    receive(TpReqShopBindInfoAck{.payPlayerName = "Asha", .payPhone = "9000000001"});
    EXPECT_EQ(app.text("nameBg/name"), "Tap to add");

    shop.onResponseShopBindInfo({.payPlayerName = "Asha Verma", .payPhone = "null"});
    EXPECT_EQ(app.text("nameBg/name"), "AshaVerma");
    EXPECT_EQ(app.text("phoneNumBg/phone"), "Tap to add");
}

TEST_F(GatewayShop, AVisitAndItsSecondsAreCounted) {
    app.show<ShopLayera>();
    app.advance(7);
    click("btnClose");
    EXPECT_EQ(store().getJson("ReportPointMsg"), (Json{{"CZJR", 1}, {"CZTL", 7}}));
}

struct BindPhone : LobbyFixture {
    BindPhoneLayer& open() { return app.show<BindPhoneLayer>(BindPhoneParams{.pType = BindType::withdrawal}); }
    static void answer(int purpose, MobileCodeMsgAck ack) {
        ack.unused5 = purpose;
        receive(ack);
    }

    RecordingConnection link;
};

TEST_F(BindPhone, ItStoresOnlyANameWithTenDigitsAndIgnoresTheCode) {
    const PayerDetails refused[] = {{"  ", "9000000001"}, {"Asha", "900000000"}, {"Asha", ""}};
    open();
    for (const auto& [name, phone] : refused) {
        app.type("nameValue", name);
        app.type("phoneValue", phone);
        app.tap("btnConfirm");
        EXPECT_EQ(app.takeToast(), "Please bind your information") << name << phone;
    }
    EXPECT_FALSE(store().contains("userName"));

    PayerDetails{"Asha", "90000-0001"}.save();
    open();
    app.tap("btnConfirm");
    EXPECT_EQ(app.takeToast(), "Please bind your information");

    app.type("phoneValue", "9000000001");
    app.tap("btnConfirm");
    EXPECT_EQ(store().getString("userName"), "Asha");
    EXPECT_EQ(store().getString("userPhone"), "9000000001");
    EXPECT_THAT(link.all(), IsEmpty());
}

TEST_F(BindPhone, TheCodeButtonAsksAndThenCountsDownFromTheAnswer) {
    open();
    app.tap("btnGetOTP");
    EXPECT_EQ(app.takeToast(), Language::INPUT_TIPS2);
    app.type("phoneValue", "900000000");
    app.tap("btnGetOTP");
    EXPECT_EQ(app.takeToast(), Language::Illegal_Phone);
    EXPECT_THAT(link.all(), IsEmpty());

    app.type("phoneValue", "9000000001");
    app.tap("btnGetOTP");
    EXPECT_EQ(link.last<MobileCodeMsg>().phoneNumber, "919000000001");
    EXPECT_EQ(link.last<MobileCodeMsg>().unused2, 1);
    const auto& button = app.get<Button>("btnGetOTP");
    EXPECT_TRUE(button.enabled());

    answer(purpose::kUpi, {.time = 2});
    app.advance(1.1);
    EXPECT_EQ(app.text("btnGetOTPWord"), "2S");
    EXPECT_FALSE(button.enabled());
    app.advance(2);
    EXPECT_TRUE(button.enabled());

    answer(purpose::kWithdrawalPhone, {.resultStr = "Bound"});
    EXPECT_EQ(app.toast(), "Bound");
    EXPECT_FALSE(app.find<BindPhoneLayer>());
}

TEST_F(BindPhone, ACloseCallbackTakesOverOnlyWithItsFlag) {
    for (const bool isNotClose : {false, true}) {
        int calls = 0;
        open();
        app.find<BindPhoneLayer>()->setCloseFunc([&calls] { ++calls; }, isNotClose);
        app.tap("btnClose");
        app.settle();
        EXPECT_EQ(calls, isNotClose ? 1 : 0);
        EXPECT_EQ(app.find<BindPhoneLayer>() != nullptr, isNotClose);
    }
}

TEST_F(BindPhone, SkipLetsAShopThatKnowsNoPayerGoOn) {
    struct Shop : Node, PayerScreen {
        void onBtnConfirmClick(bool) override { wentOn = isSkip; }
        bool wentOn = false;
    };
    auto& shop = app.show<Shop>();
    app.open<BindPhoneLayer>(BindPhoneParams{BindType::payment, "Asha", true, shop});
    EXPECT_FALSE(app.shows("skipBtn"));
    app.tap("btnClose");

    app.open<BindPhoneLayer>(BindPhoneParams{BindType::payment, {}, true, shop});
    app.tap("skipBtn");
    EXPECT_TRUE(shop.wentOn);
    EXPECT_FALSE(app.find<BindPhoneLayer>());
}

} // namespace
} // namespace zq
