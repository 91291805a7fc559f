/*
 * Presses the back key in different states of the app and checks what the player gets: a question
 * box, a hint, a closed payment page or nothing. Each test starts on a bare lobby with the
 * lifecycle service installed, and presses and taps let the app settle before a box is read. The
 * last two tests switch between background and foreground through the engine's signal.
 */
#include "app/boot/Lifecycle.h"
#include "app/global/AudioMgr.h"
#include "app/global/GameConstant.h"
#include "app/global/session/StandIns.h"
#include "app/language/Language.h"
#include "app/network/AppEvents.h"
#include "app/network/EventManager.h"
#include "driver/AppDriver.h"
#include "engine/ui/EditBox.h"
#include "support/ScriptedPhone.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

constexpr auto kMusic = "sound/lobby_bg.mp3";

struct BackKey : testing::Test {
    BackKey() {
        services().install(g_lifecycle);
        app.show<BareLobby>();
    }
    void back() {
        app.press(Key::Back);
        app.settle();
    }
    void answer(std::string_view button) {
        app.tap(button);
        app.settle();
    }

    AppDriver app;
};

TEST_F(BackKey, AsksOnceBeforeItEndsTheApp) {
    back();
    // The second press must not stack another question, so a single cancel has to leave no box at
    // all.
    back();
    EXPECT_EQ(app.boxText(), Language::isExitGame);
    answer("cancelBtn");
    EXPECT_EQ(app.boxText(), "");
    EXPECT_FALSE(director().ended());

    back();
    answer("confirmBtn");
    EXPECT_TRUE(director().ended());
}

TEST_F(BackKey, OnIosTheAppGoesOnWithAHint) {
    const ScriptedPhone phone(TargetPlatform::iPad);
    back();
    answer("confirmBtn");
    EXPECT_FALSE(director().ended());
    EXPECT_EQ(app.toast(), Language::TIPS_NOTCONTINUEGAME);
    EXPECT_EQ(app.boxText(), "");
}

TEST_F(BackKey, LeavesATableUnlessItIsAMatch) {
    BareTable& table = sitAtBareTable();
    table.mode = g_gameConstant::MATCH_GAME_MODEL;
    back();
    EXPECT_EQ(app.boxText(), Language::TIPS_LEAVEROOM2);
    answer("confirmBtn");
    EXPECT_EQ(app.boxText(), Language::GAME_NOTRETRUNLOBBY);
    answer("confirmBtn");

    // No further key press is needed: a box with a confirm button is still up after the refusal,
    // and without a match mode confirming it leads to the lobby.
    table.mode.reset();
    answer("confirmBtn");
    EXPECT_TRUE(app.find<BareLobby>());
    EXPECT_EQ(app.boxText(), "");
}

TEST_F(BackKey, OnlyClosesThePaymentPageOrEndsTheEditing) {
    int closed = 0;
    const auto listening = GlobalEventManager->addListener(CLOSE_H5_PAYING, [&] { ++closed; });
    g_gameGlobal->setIsPaying(true);
    back();
    EXPECT_EQ(closed, 1);

    g_gameGlobal->setIsPaying(false);
    auto& field = app.open<EditBox>();
    field.beginEditing();
    back();
    EXPECT_FALSE(field.editing());
    EXPECT_EQ(app.boxText(), "");
}

TEST_F(BackKey, IsIgnoredInTheBackgroundAndInTheSecondOfTheReturn) {
    engine().foregroundChanged.emit(false);
    back();
    engine().foregroundChanged.emit(true);
    back();
    // Neither press may leave a box behind, so one check covers both.
    EXPECT_EQ(app.boxText(), "");
    app.advance(1);
    back();
    EXPECT_EQ(app.boxText(), Language::isExitGame);
}

TEST_F(BackKey, TheBackgroundSilencesTheMusicUnlessThePlayerIsPaying) {
    g_AudioMgrInst->playBGM(kMusic);
    g_gameGlobal->setIsPaying(true);
    engine().foregroundChanged.emit(false);
    EXPECT_TRUE(audio().isPlaying(kMusic));

    g_gameGlobal->setIsPaying(false);
    // The signal says background again without a return in between; with the paying flag off it
    // now silences the music. The return alone does not bring it back, ResumeAudio does.
    engine().foregroundChanged.emit(false);
    engine().foregroundChanged.emit(true);
    EXPECT_FALSE(audio().isPlaying(kMusic));
    ResumeAudio();
    EXPECT_TRUE(audio().isPlaying(kMusic));
}

} // namespace
} // namespace zq
