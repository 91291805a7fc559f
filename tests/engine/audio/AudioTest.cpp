/*
 * Plays a tone, encoded afresh for each test, through the audio player and through a single sound.
 * Without a device the test moves time on by the seconds it gives to `update`; with SDL's dummy
 * device the playing itself does.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Sound.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace zq {
namespace {

/// Half a second of a 100 Hz tone, encoded as the game's sounds are. It ends where it begins, at its peak.
struct AudioTest : testing::Test {
    // Declared before `disk`, which is built from its path.
    TempFolder folder;
    Files disk{folder.path(), folder.path()};

    void SetUp() override {
        std::string samples;
        for (int frame = 0; frame < kMixRate / 2; ++frame) {
            // The half second holds 50 whole periods, so the end meets the start without a step.
            const auto value = static_cast<int>(16000 * std::cos(2 * std::numbers::pi * 100 * frame / kMixRate));
            // Sixteen bits a sample, low byte first.
            samples += {static_cast<char>(value), static_cast<char>(value >> 8)};
        }
        const std::string encode = "lame --quiet -r -m m -b 128 " + folder.put("res/tone.raw", samples) + " " +
                                   folder.path("res/tone.mp3") + " 2>/dev/null";
        // A fatal failure here keeps the test's body from running, so a machine without lame fails
        // at this line.
        ASSERT_EQ(std::system(encode.c_str()), 0);
    }
};

// After 0.4 + 0.2 seconds the half-second tone is over, its loop stands at 0.6 - 0.5 = 0.1, and
// the paused one has not moved from 0.25.
TEST_F(AudioTest, KeepsStatesAndPositionsWithoutADevice) {
    Audio player(disk, false);
    const AudioId once = player.play("tone.mp3");
    const AudioId looped = player.play("tone.mp3", true);
    const AudioId paused = player.play("tone.mp3");
    player.setPosition(paused, 0.25);
    player.pause(paused);
    player.update(0.4);
    EXPECT_EQ(player.state(once), AudioState::PLAYING);
    player.update(0.2);
    EXPECT_EQ(player.state(once), AudioState::ERROR);
    EXPECT_NEAR(player.position(looped), 0.1, 1e-6);
    EXPECT_EQ(player.state(paused), AudioState::PAUSED);
    EXPECT_EQ(player.position(paused), 0.25);
}

TEST_F(AudioTest, ALoopHasNoGapAtItsSeam) {
    const auto sound = Sound::open(folder.path("res/tone.mp3"), true);
    // A fifth of a second from 0.4 on, so the seam at 0.5 falls in the middle.
    std::vector<float> output;
    // Mixing stops short until the decoder has reached the end.
    do
        output.assign(kMixRate / 5 * kMixChannels, 0);
    while (sound->mixInto(output, 0.4, 1, true) > 0.3);
    for (std::size_t index = 0; index < output.size(); ++index) {
        const double seconds = static_cast<double>(index / kMixChannels) / kMixRate;
        // The peak is 16000 / 32768, about 0.49, and 0.4 seconds are 40 whole periods, so the
        // expected wave starts at its peak too.
        ASSERT_NEAR(output[index], 0.47 * std::cos(2 * std::numbers::pi * 100 * seconds), 0.08) << seconds;
    }
    EXPECT_FALSE(Sound::open(folder.put("broken.mp3", "not a sound"), true));
}

TEST_F(AudioTest, TheDeviceDrivesASoundToItsEnd) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio player(disk, true);
    const AudioId id = player.play("tone.mp3");
    player.setPosition(id, 0.45);
    // Dropping the cache must not keep a playing sound from its end.
    player.uncacheAll();
    // Gives up after 2000 waits of 5 ms, ten seconds, where 0.05 seconds of sound are left.
    // `update(0)` adds no time of its own.
    for (int wait = 0; wait < 2000 && player.isPlaying("tone.mp3"); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        player.update(0);
    }
    EXPECT_EQ(player.state(id), AudioState::ERROR);
}

} // namespace
} // namespace zq
