/*
 * Checks which music plays after tracks, switches and interruptions follow one another, how many
 * effects sound at once, and which volumes are stored and read back. The fixture works on the
 * global audio manager and reads the outcome from the audio engine as well as from the manager.
 * The restart test runs two apps over one data folder instead.
 */
#include "app/global/AudioMgr.h"

#include "app/lobby/SettingLayer.h"
#include "driver/AppDriver.h"
#include "engine/io/KeyValueStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

constexpr auto kLobby = "sound/lobby_bg.mp3";
constexpr auto kTable = "sound/TP.mp3";
constexpr auto kClick = "sound/audio_button_click.mp3";

struct AudioManager : testing::Test {
    [[nodiscard]] double musicPosition() const { return AudioMgr::getCurrentTime(sound.getBgAudioId()); }

    // Members are built in this order, so the app is up before the reference takes hold of the
    // global manager.
    AppDriver app;
    AudioMgr& sound = *g_AudioMgrInst;
};

TEST_F(AudioManager, ATrackStartsOverOnlyWhenItIsNotPlaying) {
    sound.playBGM(kLobby);
    app.advance(1);
    sound.playBGM(kLobby);
    EXPECT_NEAR(musicPosition(), 1, 0.05);
    // A paused track counts as not playing, so asking for it again starts it from 0 instead of
    // going on at 1 second.
    AudioMgr::pauseAll();
    sound.playBGM(kLobby);
    EXPECT_EQ(musicPosition(), 0);
    sound.playBGM(kTable);
    EXPECT_TRUE(audio().isPlaying(kTable) && !audio().isPlaying(kLobby));
}

TEST_F(AudioManager, ATrackAskedForWhileMusicIsOffWaits) {
    sound.playBGM(kLobby);
    sound.setBgmVolumeIsCanPlay(false);
    sound.playBGM(kTable);
    // Resuming must not overrule the switch; the track asked for last waits until music is allowed
    // again.
    sound.resumeAll();
    EXPECT_FALSE(audio().isPlaying(kLobby) || audio().isPlaying(kTable));
    sound.setBgmVolumeIsCanPlay(true);
    EXPECT_TRUE(audio().isPlaying(kTable));
}

TEST_F(AudioManager, TwentyEffectsPlayAndOnlyTheLatestFollowsTheVolume) {
    std::vector<AudioId> ids;
    // With 21 effects for 20 places the first, ids[0], has to give way while ids[1] plays on.
    while (ids.size() < 21)
        ids.push_back(sound.playSFX(kClick, true).value());
    EXPECT_NE(AudioMgr::getState(ids[0]), AudioState::PLAYING);
    EXPECT_EQ(AudioMgr::getState(ids[1]), AudioState::PLAYING);

    // Even the appointed effect keeps its volume of 1; the change to 0.5 reaches only ids[20].
    sound.setAppointId(ids[1]);
    sound.setSfxVolume(0.5f);
    EXPECT_EQ(audio().volume(ids[20]), 0.5f);
    EXPECT_EQ(audio().volume(ids[1]), 1);
    sound.stopAllEffect();
    EXPECT_FALSE(audio().isPlaying(kClick));

    // The two refusals differ: volume 0 gives the invalid id, the switch gives no id at all, even
    // though the volume is still 0.
    sound.setSfxVolume(0);
    EXPECT_EQ(sound.playSFX(kClick), kInvalidAudioId);
    sound.setSfxVolumeIsCanPlay(false);
    EXPECT_EQ(sound.playSFX(kClick), std::nullopt);
}

TEST_F(AudioManager, InterruptedMusicGoesOnWhereItWas) {
    sound.playBGM(kLobby, 0.6f);
    app.advance(2);
    PauseAudio();
    // A second pause must not overwrite what the first one remembered, or the music could not go
    // on at 2 seconds.
    PauseAudio();
    app.advance(5);
    ResumeAudio();
    EXPECT_TRUE(audio().isPlaying(kLobby));
    EXPECT_NEAR(musicPosition(), 2, 0.05);
    EXPECT_EQ(audio().volume(sound.getBgAudioId()), 0.6f);
}

TEST_F(AudioManager, ResumingUndoesNothingThatHappenedMeanwhile) {
    sound.playBGM(kTable, 0.6f);
    PauseAudio();
    sound.playBGM(kLobby);
    ResumeAudio();
    EXPECT_TRUE(audio().isPlaying(kLobby));

    // The volume and the switch are both changed during the pause, and resuming must restore
    // neither; 0 is tried as well, being the volume that is silent by itself.
    for (const float volume : {0.3f, 0.0f}) {
        sound.setBgmVolumeIsCanPlay(true);
        PauseAudio();
        sound.setBgmVolume(volume);
        sound.setBgmVolumeIsCanPlay(false);
        ResumeAudio();
        EXPECT_EQ(sound.getBgmVolume(), volume);
        EXPECT_FALSE(audio().isPlaying(kLobby));
    }
}

TEST_F(AudioManager, StoredValuesAreReadWithCare) {
    store().setBool("BG_PLAY_KEY", false);
    store().setFloat("BG_VOLUEM_KEY", 7);
    store().setString("EFFECT_VOLUEM_KEY", "loud");
    // A manager built now reads the store again, as a new start would.
    const AudioMgr restarted;
    EXPECT_TRUE(restarted.getBgmVolumeIsCanPlay()) << "a volume above 0 overrules the switch";
    EXPECT_EQ(restarted.getBgmVolume(), 1);
    EXPECT_EQ(restarted.getSfxVolume(), 1);
}

// Drags from the middle of the track to a fraction of its width: 0.75 of a track 200 wide ends 150
// from its left edge.
void slide(AppDriver& app, std::string_view name, float fraction) {
    const Rect track = app.get(name).worldBox();
    app.drag(track.center(), {track.x + track.width * fraction, track.center().y});
}

TEST(Volumes, SurviveARestartAsDoesTheLevelBeforeMuting) {
    // The folder outlives both apps, and the inner block ends the first one before the second
    // reads what it stored.
    const TempFolder data;
    {
        AppDriver app("{}", {.dataDir = data.path()});
        app.show<SettingLayer>();
        slide(app, "effectSlider", 0.25f);
        slide(app, "musicSlider", 0.75f);
        app.tap("musicBtn");
        app.tap("closeBtn");
        app.settle();
    }
    ClientDriver app("{}", {.dataDir = data.path()});
    ASSERT_TRUE(app.waitUntil([&] { return app.scene().name() == "app.login.LoginScene"; }));
    EXPECT_EQ(g_AudioMgrInst->getSfxVolume(), 0.25f);
    EXPECT_FALSE(audio().isPlaying(kLobby));

    app.open<SettingLayer>();
    EXPECT_EQ(app.get<Slider>("effectSlider").percent(), 25);
    EXPECT_EQ(app.get<Slider>("musicSlider").percent(), 0);
    // The slider shows 0 while muted, yet the level of 0.75 from before was stored too and returns
    // with the music.
    app.tap("musicBtn");
    EXPECT_TRUE(audio().isPlaying(kLobby));
    EXPECT_EQ(audio().volume(g_AudioMgrInst->getBgAudioId()), 0.75f);
}

} // namespace
} // namespace zq
