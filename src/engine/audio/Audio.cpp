/*
 * Each sound being played is a voice, found by its id, that the device's callback mixes into the
 * output. Playing or preloading goes through a cache of sounds, and the first miss starts opening
 * the device in the background. The per-frame update starts the device once it is open, moves the
 * voices by itself while there is none, and drops those that have ended. The device's thread
 * shares only the voices with the callers, so every access to them holds the mutex.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <ranges>

namespace zq {
namespace {

// About 23 ms at 44100 frames a second. With a device, positions move in steps of about this size.
constexpr Uint16 kBufferFrames = 1024;

// One playing of a sound. Several voices may share a sound, each at its own position, and the
// pointer keeps the samples alive after the cache is cleared.
struct Voice {
    std::string name;
    std::shared_ptr<const Sound> sound;
    bool loop = false;
    float volume = 1;
    double position = 0;
    bool paused = false;

    // A looping voice never ends, wherever its position is.
    [[nodiscard]] bool ended() const { return !loop && position >= sound->duration(); }
};

// Brings a volume into 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. NaN fails the comparison and
// becomes 0 too.
float validVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

// An aggregate whose first two members are filled by position from the constructor of `Audio`, so
// their order matters. The device holds its address.
struct Audio::Mixer {
    Files& files;
    bool deviceWanted = false;
    bool subsystemUp = false;
    // Valid from the start of the opening until its result is taken, which is how the other
    // methods tell that a device may still come.
    std::future<SDL_AudioDeviceID> opening;
    SDL_AudioDeviceID device = 0;
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds;
    AudioId nextId = 0;

    /// Guards the voices against the device's thread.
    std::mutex mutex;
    std::map<AudioId, Voice> voices;

    void openDevice() {
        // Clearing the wish here makes this a single attempt, even when it fails.
        if (!std::exchange(deviceWanted, false))
            return;
        const SDL_AudioSpec format{.freq = kMixRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = kMixChannels,
                                   .samples = kBufferFrames,
                                   .callback = fill,
                                   .userdata = this};
        subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // A driver may take a tenth of a second to answer, which no frame should wait for.
        opening = std::async(std::launch::async, [format, possible = subsystemUp] {
            return possible ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
        });
    }

    void startDeviceOnceOpen() {
        // Only polls, so a frame never waits. Taking the result makes the future invalid, and
        // later calls return here.
        if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        if ((device = opening.get()) != 0)
            SDL_PauseAudioDevice(device, 0);
        else
            logInfo("no audio device: playing silently");
    }

    // Runs on the device's thread. `length` counts bytes: 1024 stereo frames come as 8192 bytes,
    // or 2048 floats. The buffer is cleared first because each voice adds to what is there.
    static void fill(void* self, Uint8* bytes, int length) {
        auto& mixer = *static_cast<Mixer*>(self);
        const std::span output(reinterpret_cast<float*>(bytes), length / sizeof(float));
        std::ranges::fill(output, 0.0f);
        const std::scoped_lock lock(mixer.mutex);
        for (Voice& voice : mixer.voices | std::views::values)
            if (!voice.paused)
                voice.position = voice.sound->mixInto(output, voice.position, voice.volume, voice.loop);
        // Voices add up: two at 0.8 make 1.6, which is cut to 1.
        for (float& sample : output)
            sample = std::clamp(sample, -1.0f, 1.0f);
    }

    std::shared_ptr<const Sound> load(std::string_view name) {
        if (const auto cached = sounds.find(name); cached != sounds.end())
            return cached->second;
        // Must come before the sound is opened, since samples are decoded only if a device is open
        // or on its way.
        openDevice();
        const auto path = files.resolve(name);
        const auto sound = path ? Sound::open(*path, device != 0 || opening.valid()) : nullptr;
        // Failures are not cached, so a missing sound is looked for and reported again at each
        // request.
        if (sound)
            sounds.emplace(name, sound);
        else
            reportMissing("sound", name);
        return sound;
    }

    // Does nothing for an unknown id, so callers set their default answer beforehand. `use` runs
    // under the lock and must not call anything that takes it again.
    template <class Use>
    void with(AudioId id, Use use) {
        const std::scoped_lock lock(mutex);
        if (const auto voice = voices.find(id); voice != voices.end())
            use(voice->second);
    }

    template <class Use>
    void withEach(Use use) {
        const std::scoped_lock lock(mutex);
        std::ranges::for_each(voices | std::views::values, use);
    }

    template <class Test>
    void eraseIf(Test test) {
        const std::scoped_lock lock(mutex);
        std::erase_if(voices, [&](const auto& entry) { return test(entry.first, entry.second); });
    }
};

Audio::Audio(Files& files, bool useDevice) : mixer_(std::make_unique<Mixer>(files, useDevice)) {}

Audio::~Audio() {
    // A pending opening is waited for, so that its device gets closed too. Closing comes before
    // the mixer is freed, because the callback reads it.
    if (const auto device = mixer_->opening.valid() ? mixer_->opening.get() : mixer_->device)
        SDL_CloseAudioDevice(device);
    if (mixer_->subsystemUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioId Audio::play(std::string_view name, bool loop, float volume) {
    // Loading happens before the lock is taken, so reading a file does not hold up the device's
    // thread.
    auto sound = mixer_->load(name);
    if (!sound)
        return kInvalidAudioId;
    const std::scoped_lock lock(mixer_->mutex);
    mixer_->voices.emplace(mixer_->nextId, Voice{std::string(name), std::move(sound), loop, validVolume(volume)});
    return mixer_->nextId++;
}

void Audio::stop(AudioId id) {
    mixer_->eraseIf([id](AudioId other, const Voice&) { return other == id; });
}

void Audio::pause(AudioId id) {
    mixer_->with(id, [](Voice& voice) { voice.paused = true; });
}

void Audio::resume(AudioId id) {
    mixer_->with(id, [](Voice& voice) { voice.paused = false; });
}

void Audio::stopAll() {
    mixer_->eraseIf([](AudioId, const Voice&) { return true; });
}

void Audio::pauseAll() {
    mixer_->withEach([](Voice& voice) { voice.paused = true; });
}

void Audio::resumeAll() {
    mixer_->withEach([](Voice& voice) { voice.paused = false; });
}

AudioState Audio::state(AudioId id) const {
    AudioState state = AudioState::ERROR;
    mixer_->with(id, [&](const Voice& voice) { state = voice.paused ? AudioState::PAUSED : AudioState::PLAYING; });
    return state;
}

float Audio::volume(AudioId id) const {
    float volume = 0;
    mixer_->with(id, [&](const Voice& voice) { volume = voice.volume; });
    return volume;
}

void Audio::setVolume(AudioId id, float volume) {
    mixer_->with(id, [&](Voice& voice) { voice.volume = validVolume(volume); });
}

double Audio::position(AudioId id) const {
    double position = 0;
    mixer_->with(id, [&](const Voice& voice) { position = voice.position; });
    return position;
}

// Limits the position to the sound's length. A voice put at the end is dropped by the next update
// unless it loops.
void Audio::setPosition(AudioId id, double seconds) {
    mixer_->with(id,
                 [&](Voice& voice) { voice.position = seconds > 0 ? std::min(seconds, voice.sound->duration()) : 0; });
}

void Audio::preload(std::string_view name) {
    mixer_->load(name);
}

void Audio::uncacheAll() {
    mixer_->sounds.clear();
}

void Audio::update(double seconds) {
    // Comes first, so that from the moment a device runs, only its callback moves the voices.
    mixer_->startDeviceOnceOpen();
    if (mixer_->device == 0)
        mixer_->withEach([&](Voice& voice) {
            if (!voice.paused)
                voice.position += seconds;
            // A loop of 3 seconds at 2.9 that moves on by 0.2 comes to 0.1.
            if (voice.loop)
                voice.position = std::fmod(voice.position, voice.sound->duration());
        });
    mixer_->eraseIf([](AudioId, const Voice& voice) { return voice.ended(); });
}

bool Audio::isPlaying(std::string_view name) const {
    bool playing = false;
    mixer_->withEach([&](const Voice& voice) { playing |= voice.name == name && !voice.paused; });
    return playing;
}

} // namespace zq
