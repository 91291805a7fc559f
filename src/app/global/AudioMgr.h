#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Service.h"

#include <deque>
#include <optional>
#include <string>

namespace zq {

/// One looping music, the sound effects, and the user's volumes and switches. Volumes run from 0 to 1.
class AudioMgr {
public:
    static constexpr std::size_t maxPlayNum = 20;

    AudioMgr();

    /// Leaves a track alone that is already playing. While music is off, the request waits for it to be switched on.
    void playBGM(std::string_view url, std::optional<float> volume = {});
    [[nodiscard]] float getBgmVolume() const { return musicVolume_; }
    /// At 0 the music pauses.
    void setBgmVolume(float volume);
    [[nodiscard]] bool getBgmVolumeIsCanPlay() const { return musicMayPlay_; }
    void setBgmVolumeIsCanPlay(bool isCanPlay);
    [[nodiscard]] AudioId getBgAudioId() const { return musicId_; }
    [[nodiscard]] const std::string& getBgAudioUrl() const { return musicUrl_; }
    /// Without a URL, the next `playBGM` starts its track afresh.
    void setBgAudioUrl(std::string_view url = {}) { musicUrl_ = url; }

    /// `kInvalidAudioId` at volume 0, and nothing while effects are off.
    std::optional<AudioId> playSFX(std::string_view url, bool loop = false);
    [[nodiscard]] float getSfxVolume() const { return effectVolume_; }
    /// Of the effects that are playing, only the latest follows; failing that, the appointed one.
    void setSfxVolume(float volume);
    [[nodiscard]] bool getSfxVolumeIsCanPlay() const { return effectsMayPlay_; }
    void setSfxVolumeIsCanPlay(bool isCanPlay);
    void setAppointId(AudioId id);
    void stopAllEffect();

    /// Stores both volumes; until then they last only for this run.
    void saveSfxVolume() const;
    /// The stored music volume.
    [[nodiscard]] static float getOriginalBgVolume();
    /// The volumes that the mute buttons go back to.
    [[nodiscard]] static float getMuteBgVolume();
    static void setMuteBgVolume(float volume);
    [[nodiscard]] static float getMuteEffectVolume();
    static void setMuteEffectVolume(float volume);

    [[nodiscard]] static AudioState getState(AudioId id) { return audio().state(id); }
    [[nodiscard]] static double getCurrentTime(AudioId id) { return audio().position(id); }
    static void setCurrentTime(AudioId id, double seconds) { audio().setPosition(id, seconds); }
    static void pause(AudioId id) { audio().pause(id); }
    static void resume(AudioId id) { audio().resume(id); }
    static void pauseAll() { audio().pauseAll(); }
    static void uncacheAll() { audio().uncacheAll(); }
    /// Only while music may play.
    void resumeAll() const;
    void stopAll();
    void clearAudioEnv();

    /// Stops every sound and remembers where the music was.
    void interrupt();
    /// Takes the interrupted music up again, once, unless another track has started since.
    void resumeInterrupted();

private:
    struct Bookmark {
        std::string url;
        double position = 0;
    };

    float musicVolume_;
    float effectVolume_;
    bool musicMayPlay_;
    bool effectsMayPlay_;
    AudioId musicId_ = kInvalidAudioId;
    std::string musicUrl_;
    std::string requestedMusic_;
    Bookmark interrupted_;
    /// Newest first.
    std::deque<AudioId> effects_;
    AudioId lastEffectId_ = kInvalidAudioId;
    AudioId appointedId_ = kInvalidAudioId;
};

/// Absent until the game initialiser has run.
inline constinit Service<AudioMgr> g_AudioMgrInst;

/// `interrupt` and `resumeInterrupted` of the audio manager, when there is one.
void PauseAudio();
void ResumeAudio();

} // namespace zq
