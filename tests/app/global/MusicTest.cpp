#include "driver/Driver.h"
#include "engine/audio/Sound.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace zq {
namespace {

float level(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
}

float largestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
    return largest;
}

/// Each track as the mixer plays it round its seam: it does not fade into it, and neither a gap nor a step is there.
TEST(Music, EachTrackGoesOnAcrossItsSeam) {
    const Driver driver;
    for (const char* name : {"sound/lobby_bg.mp3", "sound/TP.mp3", "kw_game/rummy/sound/game_bg.mp3"}) {
        SCOPED_TRACE(name);
        const auto path = files().resolve(name);
        ASSERT_TRUE(path);
        const auto sound = Sound::open(*path, true);
        ASSERT_TRUE(sound);
        // A tenth of a second either side. Mixing stops short until the decoder has reached the end.
        std::vector<float> output;
        do
            output.assign(kMixRate / 5 * kMixChannels, 0);
        while (sound->mixInto(output, sound->duration() - 0.1, 1, true) > 1);
        std::vector<float> left;
        for (std::size_t index = 0; index < output.size(); index += kMixChannels)
            left.push_back(output[index]);

        const std::span samples(left);
        const std::size_t seam = kMixRate / 10;
        const std::size_t window = kMixRate / 100;
        const float before = level(samples.subspan(0, seam - 4 * window));
        for (std::size_t start = seam - 4 * window; start <= seam; start += window)
            EXPECT_GT(level(samples.subspan(start, window)), 0.3f * before) << "at " << start;
        const float step = std::abs(samples[seam] - samples[seam - 1]);
        EXPECT_LE(step, std::max(largestStep(samples.subspan(seam - window / 2, window / 2)),
                                 largestStep(samples.subspan(seam, window / 2))));
    }
}

} // namespace
} // namespace zq
