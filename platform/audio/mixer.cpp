#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <system_error>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/base/math.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 2;
constexpr int kBytesPerSecond = kSampleRate * kSpeakers * sizeof(std::int16_t);
constexpr int kChannels = 32;

/// 12 ms: a card should click as it lands.
constexpr int kBufferFrames = 512;

/// Long enough for the end of the last sound to leave the device, and for the next card to land.
constexpr double kSilenceBeforeClose = 1.0;

/// A sound that ends in silence would keep a held device running with nothing to be heard: it ends with its last
/// sound instead.
void TrimSilentEnd(Mix_Chunk& chunk) {
    constexpr Uint32 kFrameBytes = kSpeakers * sizeof(std::int16_t);
    const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk.abuf),
                                                chunk.alen / sizeof(std::int16_t));
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
    const auto heard = static_cast<Uint32>(samples.rend() - last) * sizeof(std::int16_t);
    chunk.alen = (heard + kFrameBytes - 1) / kFrameBytes * kFrameBytes;
}

/// Whether a sound that the app has not paused is still to reach its end; the mixer counts paused ones as playing.
/// On the audio thread too, where the mixer's lock is held already and taken again.
bool AnySoundGoesOn() {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) return true;
    }
    return false;
}

int ToMixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)) : 0;
}

/// Exactly the format asked for, so that decoded clips fit every later opening too.
bool OpenMix() {
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
}

bool OpenDevice(bool unheard) {
    if (unheard) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored)) {
        // With no card only a sound server can play, and ALSA would fill the terminal with complaints.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (hasDriver && OpenMix()) return true;
    console::Info(fmt::format("There is no sound device ({})", SDL_GetError()));
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The device that the mixer opened. Before version 2.8 it does not tell, but it is then the only one open.
SDL_AudioDeviceID FindMixerDevice() {
    // Number 1 is kept for SDL's old single-device calls, and numbers are handed out from the lowest free one.
    constexpr SDL_AudioDeviceID kFirst = 2;
    constexpr SDL_AudioDeviceID kLast = 16;
    for (SDL_AudioDeviceID id = kFirst; id <= kLast; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    }
    return 0;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(Tap tap) {
    return std::unique_ptr<Mixer>(OpenDevice(tap != nullptr) ? new Mixer(std::move(tap)) : nullptr);
}

Mixer::Mixer(Tap tap) {
    device_.tap = std::move(tap);
    SetUpOpenDevice();
}

void Mixer::SetUpOpenDevice() {
    isOpen_ = true;
    device_.id = FindMixerDevice();
    device_.isRunning = true;
    device_.stopsAtSilence = false;
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(AfterMix, &device_);
}

bool Mixer::EnsureOpen() {
    if (isOpen_) return true;
    AwaitClosing();
    if (!OpenMix()) {
        console::Warning(fmt::format("The sound device does not open again ({})", SDL_GetError()));
        return false;
    }
    SetUpOpenDevice();
    return true;
}

void Mixer::Close() {
    // A device that may still stop itself would be asked to while it closes.
    SDL_LockAudioDevice(device_.id);
    device_.stopsAtSilence = false;
    SDL_UnlockAudioDevice(device_.id);
    Mix_SetPostMix(nullptr, nullptr);
    tagsByChannel_.clear();
    isOpen_ = false;
    device_.isRunning = false;
    // A sound server lets the device go only once what it holds has played, which takes from a few milliseconds to
    // seconds: the frames go on meanwhile. Nothing else of the mixer is touched until it is done.
    try {
        closing_ = std::thread(Mix_CloseAudio);
    } catch (const std::system_error&) {
        Mix_CloseAudio();
    }
}

void Mixer::AwaitClosing() {
    if (closing_.joinable()) closing_.join();
}

void Mixer::AfterMix(void* shared, std::uint8_t* bytes, int count) {
    Device& device = *static_cast<Device*>(shared);
    const std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(bytes),
                                                count / sizeof(std::int16_t));
    if (device.tap) device.tap(samples);
    if (!device.stopsAtSilence || !std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; })) {
        return;
    }
    // A silence inside a sound is not its end. The mixer calls this with the device locked, and SDL's locks may be
    // taken again on the same thread.
    if (device.id == 0 || AnySoundGoesOn()) return;
    device.stopsAtSilence = false;
    device.isRunning = false;
    SDL_PauseAudioDevice(device.id, 1);
}

Mixer::~Mixer() {
    AwaitClosing();
    if (isOpen_) Mix_SetPostMix(nullptr, nullptr);
    chunks_.clear();
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> Mixer::Load(const SoundClipPtr& clip) {
    const auto [place, isNew] = chunks_.try_emplace(clip);
    std::shared_ptr<Mix_Chunk>& chunk = place->second;
    if (isNew) {
        // Decoding converts to the device's format, which only an open device has.
        if (!EnsureOpen()) {
            chunks_.erase(place);
            return std::nullopt;
        }
        SDL_RWops* const file = SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size()));
        chunk.reset(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk);
        if (chunk) TrimSilentEnd(*chunk);
    }
    if (!chunk) return std::nullopt;
    return static_cast<double>(chunk->alen) / kBytesPerSecond;
}

void Mixer::Start(Tag tag, const SoundClipPtr& clip, float volume, bool loop) {
    if (!EnsureOpen()) return;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    tagsByChannel_[channel] = tag;
    Mix_Volume(channel, ToMixerVolume(volume));  // First, or a muted sound could be heard to start.
    Mix_PlayChannel(channel, chunks_.at(clip).get(), loop ? -1 : 0);
    // After it is queued, so that the device's first buffer holds its start.
    silentSeconds_ = 0;
    Resume();
    if (isHeld_) device_.stopsAtSilence = true;
}

void Mixer::Advance(double seconds) {
    if (!isOpen_) return;
    if (isHeld_) {
        // The device stopped at the silence after what played on into the hold, which has left it since.
        if (!device_.isRunning && Mix_Playing(-1) == 0) Close();
        return;
    }
    silentSeconds_ = Mix_Playing(-1) > 0 ? 0 : silentSeconds_ + seconds;
    if (silentSeconds_ >= kSilenceBeforeClose) Close();
}

void Mixer::SetHeld(bool held) {
    isHeld_ = held;
    silentSeconds_ = 0;
    if (!isOpen_) return;
    if (held && Mix_Playing(-1) == 0) {
        Close();
    } else if (held) {
        device_.stopsAtSilence = true;
    } else if (Mix_Playing(-1) > 0) {
        Resume();
    }
}

void Mixer::Resume() {
    // Under the device's lock, which the audio thread holds while it mixes: it cannot decide to stop in between.
    SDL_LockAudioDevice(device_.id);
    device_.stopsAtSilence = false;
    const bool wasRunning = device_.isRunning.exchange(true);
    SDL_UnlockAudioDevice(device_.id);
    if (!wasRunning) SDL_PauseAudioDevice(device_.id, 0);
}

void Mixer::SetVolume(Tag tag, float volume) {
    if (const auto channel = ChannelOf(tag)) Mix_Volume(*channel, ToMixerVolume(volume));
}

void Mixer::SetPaused(Tag tag, bool paused) {
    if (const auto channel = ChannelOf(tag)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::Stop(Tag tag) {
    if (const auto channel = ChannelOf(tag)) Mix_HaltChannel(*channel);
}

std::optional<int> Mixer::ChannelOf(Tag tag) const {
    for (const auto& [channel, owner] : tagsByChannel_) {
        if (owner == tag) return channel;
    }
    return std::nullopt;
}

}  // namespace platform
