/*
 * Opening reads a sound's header for its length and, if asked, starts a thread that decodes the
 * file into 16-bit samples. Mixing may begin before that thread is done: the atomic count of
 * decoded frames tells which samples are ready, and the mixer reads none beyond it.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace zq {
namespace {

constexpr std::int64_t kDecodeBlock = 4096;
/// A damaged header must not size the buffer.
constexpr std::int64_t kMaxSamples = std::int64_t{10} * 60 * kMixRate * kMixChannels;
constexpr float kFullScale = 32767;

} // namespace

std::shared_ptr<Sound> Sound::open(const std::string& path, bool decode) {
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
    // Dividing the limit, instead of multiplying the frames by the channels, cannot overflow on a
    // huge frame count.
    if (!file || info.frames <= 0 || info.frames > kMaxSamples / info.channels)
        return nullptr;

    const auto sound = std::make_shared<Sound>();
    sound->rate_ = info.samplerate;
    sound->channels_ = info.channels;
    sound->frames_ = info.frames;
    if (!decode)
        return sound;
    // The thread refers to the sound without owning it. `decoder_` is the last member, so it is
    // destroyed first, which stops and joins the thread while the samples still exist.
    sound->decoder_ = std::jthread([&self = *sound, source = std::move(file)](std::stop_token stop) mutable {
        const auto file = std::move(source);
        self.samples_.resize(self.frames_ * self.channels_);
        // Read as floats: a compressed sound may peak above full scale, where whole numbers would wrap around.
        std::vector<float> block(kDecodeBlock * self.channels_);
        auto next = self.samples_.begin();
        while (self.decodedFrames_ < self.frames_ && !stop.stop_requested()) {
            const auto wanted = std::min(kDecodeBlock, self.frames_ - self.decodedFrames_);
            const auto got = sf_readf_float(file.get(), block.data(), wanted);
            for (const float value : std::span(block).first(got * self.channels_))
                *next++ = static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * kFullScale);
            // Publishes the block once it is written. Counting what was wanted ends the loop even
            // after a short read, and the samples not filled stay silent.
            self.decodedFrames_ += wanted;
        }
    });
    return sound;
}

double Sound::mixInto(std::span<float> output, double position, float volume, bool loop) const {
    const std::int64_t ready = decodedFrames_;
    const auto end = static_cast<double>(frames_);
    double cursor = position * rate_;
    for (std::size_t index = 0; index < output.size(); index += kMixChannels) {
        if (cursor >= end && !loop)
            return duration();
        if (cursor >= end)
            cursor = std::fmod(cursor, end);
        const auto frame = static_cast<std::int64_t>(cursor);
        // The frame to blend towards: after the last one a loop takes the first, and other sounds
        // repeat the last.
        const std::int64_t next = frame + 1 < frames_ ? frame + 1 : loop ? 0 : frame;
        if (std::max(frame, next) >= ready)
            break;
        const auto between = static_cast<float>(cursor - static_cast<double>(frame));
        for (int channel = 0; channel < kMixChannels; ++channel)
            output[index + channel] += volume * std::lerp(sample(frame, channel), sample(next, channel), between);
        // A sound at 22050 Hz moves half a frame for each frame of output.
        cursor += static_cast<double>(rate_) / kMixRate;
    }
    return cursor / rate_;
}

float Sound::sample(std::int64_t frame, int channel) const {
    // The remainder gives a mono sound's one channel to both sides.
    return samples_[frame * channels_ + channel % channels_] / kFullScale;
}

} // namespace zq
