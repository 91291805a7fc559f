/*
 * Checks the settings popup: volume sliders, mute buttons, and the logout and exit buttons.
 * Changes act on g_AudioMgrInst at once, and closing the popup stores them, which a second
 * AudioMgr then reads back.
 */
#include "app/lobby/SettingLayer.h"

#include "LobbyFixture.h"
#include "app/global/AudioMgr.h"
#include "app/login/LoginScene.h"
#include "engine/audio/Audio.h"

namespace zq {
namespace {

using SettingsPopup = LobbyFixture;

TEST_F(SettingsPopup, MuteReturnsToTheChosenVolumeWhichClosingStores) {
    app.show<SettingLayer>();
    // The slider's position is its middle, so a tap there sets half volume.
    app.tapAt(app.get("musicSlider").worldPosition());
    EXPECT_FLOAT_EQ(g_AudioMgrInst->getBgmVolume(), 0.5f);

    app.tap("musicBtn");
    EXPECT_EQ(g_AudioMgrInst->getBgmVolume(), 0);
    EXPECT_FALSE(g_AudioMgrInst->getBgmVolumeIsCanPlay());
    app.tap("musicBtn");
    EXPECT_TRUE(g_AudioMgrInst->getBgmVolumeIsCanPlay());
    app.tap("effectBtn");
    click("closeBtn");

    // A newly built manager has only the stored values to go by: the slider's 0.5 for music and 0
    // for the muted effects.
    const AudioMgr nextRun;
    EXPECT_FLOAT_EQ(nextRun.getBgmVolume(), 0.5f);
    EXPECT_EQ(nextRun.getSfxVolume(), 0);
}

TEST_F(SettingsPopup, UnmutingStartsTheTrackAgainAndASilentEffectChannelOpensMuted) {
    constexpr auto kLobby = "sound/lobby_bg.mp3";
    g_AudioMgrInst->playBGM(kLobby);
    g_AudioMgrInst->setSfxVolume(0);
    // Two seconds of play make a restart from the beginning distinguishable from a resume, which
    // would report about 2 instead of less than 0.1.
    app.advance(2);
    app.show<SettingLayer>();
    EXPECT_FALSE(g_AudioMgrInst->getSfxVolumeIsCanPlay());
    EXPECT_EQ(g_AudioMgrInst->playSFX("sound/audio_button_click.mp3"), std::nullopt);

    app.tap("musicBtn");
    EXPECT_FALSE(audio().isPlaying(kLobby));
    app.tap("musicBtn");
    EXPECT_TRUE(audio().isPlaying(kLobby));
    EXPECT_LT(AudioMgr::getCurrentTime(g_AudioMgrInst->getBgAudioId()), 0.1);
}

TEST_F(SettingsPopup, LogoutAndExitAskFirstAndAreNotOfferedAtATable) {
    app.show<SettingLayer>(true);
    EXPECT_FALSE(app.shows("btnLogout"));
    EXPECT_FALSE(app.shows("btnExit"));

    app.show<SettingLayer>();
    click("btnLogout");
    EXPECT_EQ(app.boxText(), Language::TIPS_LOGOUT);
    click("confirmBtn");
    EXPECT_TRUE(app.find<LoginScene>());

    app.show<SettingLayer>();
    click("btnExit");
    // The first click only opens the question; the director ends after the confirmation.
    EXPECT_FALSE(director().ended());
    app.tap("confirmBtn");
    EXPECT_TRUE(director().ended());
}

} // namespace
} // namespace zq
