#pragma once

#include <memory>
#include <string_view>

namespace zq {

class Files;

using AudioId = int;
inline constexpr AudioId kInvalidAudioId = -1;

/// `ERROR` is also the state of a sound that has ended or been stopped.
enum class AudioState { ERROR = -1, INITIALZING = 0, PLAYING = 1, PAUSED = 2 };

/// Plays any number of sounds at once. An id that is not, or no longer, playing is ignored everywhere.
/// Without a device nothing is heard, but ids, states and positions behave the same.
class Audio {
public:
    /// The device is opened by the first sound, not at start-up.
    Audio(Files& files, bool useDevice);
    ~Audio();

    /// `kInvalidAudioId` when the file is missing or is not a sound.
    AudioId play(std::string_view name, bool loop = false, float volume = 1);
    void stop(AudioId id);
    void pause(AudioId id);
    void resume(AudioId id);
    void stopAll();
    void pauseAll();
    void resumeAll();

    [[nodiscard]] AudioState state(AudioId id) const;
    /// From 0 to 1.
    [[nodiscard]] float volume(AudioId id) const;
    void setVolume(AudioId id, float volume);
    /// Seconds from the start of the sound.
    [[nodiscard]] double position(AudioId id) const;
    void setPosition(AudioId id, double seconds);

    /// Reads a sound ahead of its first use.
    void preload(std::string_view name);
    /// Drops the decoded sounds; those that are playing play on.
    void uncacheAll();

    /// Call it once per frame.
    void update(double seconds);

    /// Whether a sound of this name is playing and not paused.
    [[nodiscard]] bool isPlaying(std::string_view name) const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

Audio& audio();

} // namespace zq
