#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace zq {

/// What the mixer produces: interleaved stereo floats at this rate.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

/// A sound file. Its length is known at once; its samples are decoded in the background, well ahead of the playing.
class Sound {
public:
    /// Null when the file is not a sound. Without `decode` it only has a length, and mixes as silence.
    static std::shared_ptr<Sound> open(const std::string& path, bool decode);

    [[nodiscard]] double duration() const { return static_cast<double>(frames_) / rate_; }

    /// Adds the sound from `position` seconds on to `output`, and returns the position reached.
    /// It stops short where the sound ends, or where decoding has got to.
    double mixInto(std::span<float> output, double position, float volume, bool loop) const;

private:
    [[nodiscard]] float sample(std::int64_t frame, int channel) const;

    int rate_ = kMixRate;
    int channels_ = 1;
    std::int64_t frames_ = 0;
    std::vector<std::int16_t> samples_;
    std::atomic<std::int64_t> decodedFrames_ = 0;
    std::jthread decoder_;
};

} // namespace zq
