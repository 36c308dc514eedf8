#include "platform/audio/mixer.h"

#include <cmath>
#include <filesystem>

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
constexpr double kSilenceBeforeStop = 1.0;

int ToMixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)) : 0;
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
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) {
        return true;
    }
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

void FeedTap(void* tap, Uint8* bytes, int count) {
    (*static_cast<Mixer::Tap*>(tap))({reinterpret_cast<const std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(Tap tap) {
    return std::unique_ptr<Mixer>(OpenDevice(tap != nullptr) ? new Mixer(std::move(tap)) : nullptr);
}

Mixer::Mixer(Tap tap) : tap_(std::move(tap)), device_(FindMixerDevice()) {
    Mix_AllocateChannels(kChannels);
    if (tap_) Mix_SetPostMix(FeedTap, &tap_);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> Mixer::Load(const SoundClipPtr& clip) {
    const auto [place, isNew] = chunks_.try_emplace(clip);
    std::shared_ptr<Mix_Chunk>& chunk = place->second;
    if (isNew) {
        SDL_RWops* const file = SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size()));
        chunk.reset(Mix_LoadWAV_RW(file, SDL_TRUE), Mix_FreeChunk);
    }
    if (!chunk) return std::nullopt;
    return static_cast<double>(chunk->alen) / kBytesPerSecond;
}

void Mixer::Start(Tag tag, const SoundClipPtr& clip, float volume, bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    tagsByChannel_[channel] = tag;
    Mix_Volume(channel, ToMixerVolume(volume));  // First, or a muted sound could be heard to start.
    Mix_PlayChannel(channel, chunks_.at(clip).get(), loop ? -1 : 0);
    // After it is queued, so that the device's first buffer holds its start.
    silentSeconds_ = 0;
    if (!isHeld_) SetRunning(true);
}

void Mixer::Advance(double seconds) {
    if (!isRunning_) return;
    silentSeconds_ = Mix_Playing(-1) > 0 ? 0 : silentSeconds_ + seconds;
    if (silentSeconds_ >= kSilenceBeforeStop) SetRunning(false);
}

void Mixer::SetHeld(bool held) {
    isHeld_ = held;
    silentSeconds_ = 0;
    SetRunning(!held && Mix_Playing(-1) > 0);
}

void Mixer::SetRunning(bool running) {
    if (device_ == 0 || running == isRunning_) return;
    isRunning_ = running;
    SDL_PauseAudioDevice(device_, running ? 0 : 1);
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
