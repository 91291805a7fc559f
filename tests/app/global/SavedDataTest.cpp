/*
 * Checks what outlives a session: the user record, the sign-in and the receipts of purchases. Each
 * test writes through the app's functions or puts raw text into the store, then compares the
 * members, the log or the stored text. Damaged input is part of most tests, since the store may
 * hold text of the wrong shape.
 */
#include "app/global/DeviceRecord.h"
#include "app/global/GameGlobal.h"
#include "app/global/IapOrders.h"
#include "app/global/UserData.h"
#include "app/msg/LinkMsgs.h"
#include "app/msg/Records.h"
#include "app/msg/ShopMsgs.h"
#include "driver/AppDriver.h"
#include "driver/RecordingConnection.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/ScriptedPhone.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct SavedData : testing::Test {
    static void readRecord(std::string_view stored) {
        store().setString("UserData", stored);
        ReadLocalConfigData();
    }
    static void logIn(int index) { g_gameGlobal->setMyselfInfo({.playerID = "id", .playerIndex = index}); }

    // Declared before app, so it exists while the app is built and is destroyed after it.
    ScriptedPhone phone{TargetPlatform::iPhone};
    AppDriver app;
    UserData& user = *g_UserDataTable;
};

TEST_F(SavedData, TheRecordTakesEveryMemberThatFits) {
    // Members are judged one by one: text for sex is logged and leaves 0, a path that climbs out
    // of its folder gives way to the default name, and the unknown member is kept as raw text.
    readRecord(R"({"mjCardType": 1, "sex": "f", "openid": "o", "lastRoomId": 9, "headImgPng": "../x", "own": [1]})");
    EXPECT_EQ(user.mjCardType, 1);
    EXPECT_EQ(user.lastRoomId, 9);
    EXPECT_TRUE(isAutoLogin());
    EXPECT_EQ(user.sex, 0);
    EXPECT_THAT(app.log, HasSubstr("UserData.sex"));
    EXPECT_EQ(user.headImgPng, "headImg.png");
    EXPECT_THAT(user.otherMembers, ElementsAre(testing::Pair("own", "[1]")));
}

TEST_F(SavedData, ARecordThatIsNoObjectIsLoggedAndLeftAlone) {
    for (const char* stored : {"{", "7", R"([{"userMode": 2}])"}) {
        app.log.clear();
        readRecord(stored);
        // Writing after a failed read must not replace the stored text with defaults.
        WriteLocalConfigData();
        EXPECT_EQ(user.userMode, 1);
        EXPECT_THAT(app.log, HasSubstr("UserData")) << stored;
        EXPECT_EQ(store().getString("UserData"), stored);
    }
}

TEST_F(SavedData, ASignInIsKeptUntilItIsCleared) {
    // The new sign-in carries no such id, so the one left from the former account has to go.
    user.xlOpenID = "former";
    G_TransLoginDataToUserData({.password = "photo", .userName = "Asha", .wxOpenID = "wx", .sex = 2, .unionid = "u"});
    EXPECT_FALSE(user.xlOpenID);
    const LoginMsg login = G_TransUserDataToLoginData();
    EXPECT_THAT((std::vector{login.password, login.userName, login.wxOpenID, login.unionid, login.xlOpenID}),
                ElementsAre("photo", "Asha", "wx", "u", ""));
    EXPECT_EQ(login.iTargetPlatfrom, 4);

    files().write("headImg.png", "face");
    GameGlobal::clearPreLoginData();
    EXPECT_FALSE(isAutoLogin() || files().exists(files().absolute("headImg.png")));
    EXPECT_EQ(user.nickname + user.unionid + user.headimgurl.value_or(""), "");
    EXPECT_EQ(user.sex, 0);
}

TEST_F(SavedData, ReceiptsAreKeptOnceInOrderAndByPlayer) {
    logIn(7);
    for (const char* answer : {"a", "b", "a", "c"})
        addLocalIapPayOrder("1", answer);
    delLocalIapPayOrder("1", "b");
    // An entry is deleted when order number and answer both match, so this call removes nothing.
    delLocalIapPayOrder("2", "c");
    EXPECT_EQ(store().getString("7_iap"), R"([{"orderno":"1","payResult":"a"},{"orderno":"1","payResult":"c"}])");

    logIn(8);
    EXPECT_TRUE(ReadLocalIapPayOrders().empty());
    // The first entry has a number where text belongs and the second is no object; both are passed
    // over without losing the third.
    store().setString("8_iap", R"([{"orderno": 1, "payResult": "bad"}, 5, {"orderno": "2", "payResult": "good"}])");
    EXPECT_THAT(ReadLocalIapPayOrders(), ElementsAre(IapPayOrder{"2", "good"}));
    EXPECT_THAT(app.log, HasSubstr("orderno"));
}

TEST_F(SavedData, APurchaseBeforeAnyLoginGoesToTheNextPlayerOnly) {
    // Nobody is logged in yet. The empty answer and the error are discarded, and the paid one
    // waits for player 7.
    for (const char* answer : {"", "error", "paid"})
        phone.purchaseAnswered.emit(answer);

    RecordingConnection server;
    logIn(7);
    phone.purchaseAnswered.emit("again");
    EXPECT_THAT(ReadLocalIapPayOrders(), ElementsAre(IapPayOrder{"", "paid"}, IapPayOrder{"", "again"}));
    EXPECT_EQ(server.last<GameIPABuyItemCompleteMsg>().payResult, "again");
    logIn(8);
    EXPECT_TRUE(ReadLocalIapPayOrders().empty());
}

} // namespace
} // namespace zq
