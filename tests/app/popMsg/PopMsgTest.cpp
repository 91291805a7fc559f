#include "app/popMsg/PopMsg.h"

#include "app/language/Language.h"
#include "app/popMsg/LoadingView.h"
#include "app/popMsg/PopMsgView.h"
#include "driver/AppDriver.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

struct PopMsg : testing::Test {
    PopMsg() { app.scene(); }

    AppDriver app;
    int confirmed = 0;
    std::function<void()> confirm = [this] { ++confirmed; };
};

TEST_F(PopMsg, OneToastShowsAtATime) {
    ShowToastMsg("first");
    ShowToastMsg("second");
    EXPECT_EQ(app.toast(), "first");
    app.advance(2.6);
    ShowToastMsg("third");
    EXPECT_EQ(app.toast(), "third");
}

TEST_F(PopMsg, ABoxWithACallbackClosesOnlyWhenAskedTo) {
    ShowConfirmBox("stays", {.confirmFunc = confirm, .closeBtnVisible = true});
    app.answerBox("confirmBtn");
    EXPECT_EQ(app.boxText(), "stays");
    EXPECT_FALSE(app.shows("closeBtn"));

    CloseAllPopMsgView();
    ShowConfirmCancelBox("goes", {.confirmFunc = confirm, .bCloseBox = true});
    app.answerBox("confirmBtn");
    EXPECT_EQ(app.boxText(), "");
    EXPECT_EQ(confirmed, 2);
}

TEST_F(PopMsg, ASecondBoxNeedsMutiAndBorrowsTheMask) {
    PopMsgView* first = ShowConfirmBox("first");
    EXPECT_EQ(ShowConfirmBox("dropped"), first);
    ShowConfirmBox("second", {.muti = true});
    EXPECT_FALSE(first->get("Panel_mask").visible());
    app.answerBox("confirmBtn");
    EXPECT_EQ(app.boxText(), "first");
    EXPECT_TRUE(first->get("Panel_mask").visible());
}

TEST_F(PopMsg, AForcedBoxTakesOverAndOutlastsTheSweep) {
    PopMsgView* plain = ShowConfirmBox("plain");
    EXPECT_EQ(ShowForceConfirmBox("forced", {.confirmFunc = confirm}), plain);
    CloseAllPopMsgView();
    app.answerBox("confirmBtn");
    app.answerBox("closeBtn");
    EXPECT_EQ(app.boxText(), "forced");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PopMsg, TheLatestOpenDecidesWhenTheOverlayCloses) {
    LoadingView::open(8);
    app.advance(5);
    LoadingView::open(8, true);
    app.advance(7.9);
    EXPECT_TRUE(LoadingView::isOpen());
    app.advance(0.2);
    EXPECT_FALSE(LoadingView::isOpen());
    EXPECT_EQ(app.boxText(), Language::TIPS_NETEORRN);

    LoadingView::open(8);
    LoadingView::open();
    const Size screen = director().visibleSize();
    EXPECT_EQ(app.get("spinner").worldPosition(), (Vec2{screen.width / 2, screen.height / 2}));
    app.advance(10);
    EXPECT_TRUE(LoadingView::isOpen());
    app.show<Node>();
    EXPECT_FALSE(LoadingView::isOpen());
}

} // namespace
} // namespace zq
