#include "app/global/AudioMgr.h"

#include "engine/io/KeyValueStore.h"

#include <algorithm>

namespace zq {
namespace {

constexpr auto kMusicSwitch = "BG_PLAY_KEY";
constexpr auto kEffectSwitch = "SFX_PLAY_KEY";
constexpr auto kMusicVolume = "BG_VOLUEM_KEY";
constexpr auto kEffectVolume = "EFFECT_VOLUEM_KEY";
constexpr auto kMusicVolumeBeforeMute = "MUTE_BG_VOLUEM_KEY";
constexpr auto kEffectVolumeBeforeMute = "MUTE_EFFECT_VOLUEM_KEY";

float storedVolume(std::string_view key, float fallback) {
    return std::clamp(store().getFloat(key, fallback), 0.0f, 1.0f);
}

} // namespace

AudioMgr::AudioMgr()
    : musicVolume_(getOriginalBgVolume()),
      effectVolume_(storedVolume(kEffectVolume, 1)),
      musicMayPlay_(store().getBool(kMusicSwitch, true) || musicVolume_ > 0),
      effectsMayPlay_(store().getBool(kEffectSwitch, true) || effectVolume_ > 0) {}

void AudioMgr::playBGM(std::string_view url, std::optional<float> volume) {
    musicVolume_ = volume.value_or(musicVolume_);
    if (!url.empty())
        requestedMusic_ = url;
    if (!musicMayPlay_ || (url == musicUrl_ && getState(musicId_) == AudioState::PLAYING))
        return;
    musicUrl_ = url;
    interrupted_ = {};
    audio().stop(musicId_);
    musicId_ = musicUrl_.empty() ? kInvalidAudioId : audio().play(musicUrl_, true, musicVolume_);
}

void AudioMgr::setBgmVolume(float volume) {
    musicVolume_ = volume;
    if (volume > 0 && musicMayPlay_)
        resume(musicId_);
    else
        pause(musicId_);
    audio().setVolume(musicId_, volume);
}

void AudioMgr::setBgmVolumeIsCanPlay(bool isCanPlay) {
    musicMayPlay_ = isCanPlay;
    store().setBool(kMusicSwitch, isCanPlay);
    if (!isCanPlay)
        pause(musicId_);
    else if (!requestedMusic_.empty())
        playBGM(std::string(requestedMusic_));
}

std::optional<AudioId> AudioMgr::playSFX(std::string_view url, bool loop) {
    if (!effectsMayPlay_)
        return std::nullopt;
    if (effectVolume_ <= 0)
        return kInvalidAudioId;
    if (effects_.size() >= maxPlayNum) {
        audio().stop(effects_.back());
        effects_.pop_back();
    }
    lastEffectId_ = audio().play(url, loop, effectVolume_);
    effects_.push_front(lastEffectId_);
    return lastEffectId_;
}

void AudioMgr::setSfxVolume(float volume) {
    effectVolume_ = volume;
    audio().setVolume(lastEffectId_ != kInvalidAudioId ? lastEffectId_ : appointedId_, volume);
}

void AudioMgr::setSfxVolumeIsCanPlay(bool isCanPlay) {
    effectsMayPlay_ = isCanPlay;
    store().setBool(kEffectSwitch, isCanPlay);
}

void AudioMgr::setAppointId(AudioId id) {
    appointedId_ = getState(id) == AudioState::PLAYING ? id : kInvalidAudioId;
}

void AudioMgr::stopAllEffect() {
    for (const AudioId id : effects_)
        audio().stop(id);
    effects_.clear();
}

void AudioMgr::saveSfxVolume() const {
    store().setFloat(kMusicVolume, musicVolume_);
    store().setFloat(kEffectVolume, effectVolume_);
}

float AudioMgr::getOriginalBgVolume() {
    return storedVolume(kMusicVolume, 1);
}

float AudioMgr::getMuteBgVolume() {
    return storedVolume(kMusicVolumeBeforeMute, 0);
}

void AudioMgr::setMuteBgVolume(float volume) {
    store().setFloat(kMusicVolumeBeforeMute, volume);
}

float AudioMgr::getMuteEffectVolume() {
    return storedVolume(kEffectVolumeBeforeMute, 0);
}

void AudioMgr::setMuteEffectVolume(float volume) {
    store().setFloat(kEffectVolumeBeforeMute, volume);
}

void AudioMgr::resumeAll() const {
    if (musicMayPlay_)
        audio().resumeAll();
}

void AudioMgr::stopAll() {
    musicUrl_.clear();
    musicId_ = kInvalidAudioId;
    audio().stopAll();
}

void AudioMgr::clearAudioEnv() {
    stopAll();
    uncacheAll();
    effects_.clear();
}

void AudioMgr::interrupt() {
    if (musicId_ != kInvalidAudioId)
        interrupted_ = {musicUrl_, getCurrentTime(musicId_)};
    stopAll();
}

void AudioMgr::resumeInterrupted() {
    const Bookmark music = std::exchange(interrupted_, {});
    if (music.url.empty())
        return;
    // Silent until it has found its place, so that its first notes are not heard.
    const float volume = musicVolume_;
    setBgAudioUrl();
    playBGM(music.url, 0.0f);
    setCurrentTime(musicId_, music.position);
    setBgmVolume(volume);
}

void PauseAudio() {
    if (g_AudioMgrInst)
        g_AudioMgrInst->interrupt();
}

void ResumeAudio() {
    if (g_AudioMgrInst)
        g_AudioMgrInst->resumeInterrupted();
}

} // namespace zq
