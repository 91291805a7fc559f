/*
 * Drives the pop-ups for mails, club invitations and waiting through a running app, then looks at
 * the scene's children and the stored mail cache. The z orders tell both how many pop-ups are up
 * and on which layer.
 */
#include "app/global/Notices.h"

#include "app/global/ui/WaitLoading.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/PrivateRoomMsgs.h"
#include "driver/AppDriver.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Label.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

struct Notices : testing::Test {
    [[nodiscard]] std::vector<int> zOrders() const {
        std::vector<int> orders;
        for (const Node* popup : scene.children())
            orders.push_back(popup->z());
        return orders;
    }

    AppDriver app;
    // Refers into app, which therefore has to be declared first.
    Scene& scene = app.scene();
};

TEST_F(Notices, MailsAreKeptUntilTheyAreShown) {
    // This is 2^53 + 1, which a double cannot hold: it would become the number one lower. Looking
    // that number up below and finding nothing shows that the id was stored exactly.
    constexpr std::int64_t kLongId = 9'007'199'254'740'993;
    store().setString("mailPopViewCache", "{damaged");
    pushMailCache({.notifyType = 2, .title = "first", .content = "text", .kefuWx = "desk", .mailId = kLongId});
    pushMailCache({.title = "second", .mailId = 2});
    EXPECT_FALSE(getMailCache(kLongId - 1));
    EXPECT_EQ(getMailCache(kLongId).value().kefuWx, "desk");

    showMailPopView(getMailCache(kLongId).value());
    // Showing a mail took it out of the cache, so the second one is next.
    EXPECT_EQ(getMailCache().value().title, "second");
    deleteMailCache();
    EXPECT_EQ(store().getString("mailPopViewCache"), "{}");
}

TEST_F(Notices, ANewMailReplacesTheOneShownAndFitsItsBox) {
    showMailPopView({.title = "first"});
    showMailPopView({.title = "second", .content = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"});
    app.settle();
    EXPECT_THAT(zOrders(), ElementsAre(1100));
    EXPECT_EQ(app.text("boxTitle"), "second");
    const Rect text = app.get("tipLabel").worldBox();
    EXPECT_GE(text.height, 10 * app.get<Label>("tipLabel").style().fontSize);
    // The y axis points up: the text has to lie above the button and below the title.
    EXPECT_GE(text.y, app.get("confirmBtn").worldBox().top());
    EXPECT_LE(text.top(), app.get("boxTitle").worldBox().y);

    app.tap("confirmBtn");
    app.settle();
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(Notices, ASenderHasOneInvitationOnScreen) {
    createClubInvitePopView({.srcPlayerIndex = 7});
    const Weak first(scene.child("inviteView7"));
    ASSERT_TRUE(first);
    createClubInvitePopView({.srcPlayerIndex = 8});
    createClubInvitePopView({.srcPlayerIndex = 7});
    // The weak pointer is empty because the second invitation from sender 7 replaced the first;
    // the one from 8 stays.
    EXPECT_FALSE(first);
    EXPECT_THAT(zOrders(), ElementsAre(2100, 2100));
}

TEST_F(Notices, TheWaitingIndicatorIsHiddenAndShownAgain) {
    // Hiding before anything was shown must do no harm.
    hideWaitLoading();
    showWaitLoading();
    hideWaitLoading();
    EXPECT_FALSE(scene.childByTag(7475)->visible());
    showWaitLoading();
    EXPECT_TRUE(scene.childByTag(7475)->visible());
    EXPECT_THAT(zOrders(), ElementsAre(400));
}

} // namespace
} // namespace zq
