/*
 * Keeps an entry for each voice and passes the sound on to a mixer when there is one. The entry,
 * not the mixer, decides whether a voice is playing: `Play` adds it, `Advance` counts its seconds
 * down, and `Stop` or running out removes it. Changes go to the entry first and then to the mixer,
 * under a tag equal to the voice's number.
 */
#include "platform/audio/audio_device.h"

#include "platform/base/console.h"

namespace platform {
namespace {

Mixer::Tag TagOf(Voice voice) {
    return static_cast<Mixer::Tag>(voice);
}

// Muting leaves the stored volume alone, so unmuting brings it back.
float HeardVolume(const VoiceSettings& settings) {
    return settings.muted ? 0 : settings.volume;
}

}  // namespace

AudioDevice::AudioDevice(const AudioOptions& options)
    : mixer_(options.audible || options.capture ? Mixer::Open(options.capture) : nullptr) {}

void AudioDevice::Preload(const SoundClipPtr& clip) {
    if (clip && mixer_) mixer_->Load(clip);
}

std::optional<double> AudioDevice::LengthOf(const SoundClipPtr& clip) {
    if (mixer_) return mixer_->Load(clip);
    // Only the mixer can decode Ogg. In silence such a clip ends at once.
    return clip->encoded.starts_with("OggS") ? 0 : clip->WavLength();
}

Voice AudioDevice::Play(const SoundClipPtr& clip, VoiceSettings settings) {
    if (!clip) return {};
    // With a mixer this also decodes the clip, which must be done before `Start`.
    const std::optional<double> length = LengthOf(clip);
    if (!length) {
        console::Warning("The sound " + clip->name + " is damaged");
        return {};
    }

    // Counting up first makes the first voice 1, which leaves 0 for the null voice.
    const Voice voice{++lastTag_};
    playbacks_[voice] = {settings, *length};
    if (mixer_) mixer_->Start(TagOf(voice), clip, HeardVolume(settings), settings.loop);
    played.Raise(*clip, settings);
    return voice;
}

// Sends both volume and pause state after any change, whichever of them it touched. A null or
// ended voice has no entry, so nothing happens.
template <class Change>
void AudioDevice::Modify(Voice voice, Change change) {
    const auto found = playbacks_.find(voice);
    if (found == playbacks_.end()) return;

    Playback& playback = found->second;
    change(playback);
    if (!mixer_) return;
    mixer_->SetVolume(TagOf(voice), HeardVolume(playback.settings));
    mixer_->SetPaused(TagOf(voice), playback.paused);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    Modify(voice, [volume](Playback& playback) { playback.settings.volume = volume; });
}

void AudioDevice::SetMuted(Voice voice, bool muted) {
    Modify(voice, [muted](Playback& playback) { playback.settings.muted = muted; });
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
    Modify(voice, [paused](Playback& playback) { playback.paused = paused; });
}

void AudioDevice::Stop(Voice voice) {
    if (playbacks_.erase(voice) > 0 && mixer_) mixer_->Stop(TagOf(voice));
}

bool AudioDevice::IsPlaying(Voice voice) const {
    return playbacks_.contains(voice) && !IsPaused(voice);
}

bool AudioDevice::IsPaused(Voice voice) const {
    const auto found = playbacks_.find(voice);
    return found != playbacks_.end() && found->second.paused;
}

// The entries are not marked as paused: `IsPlaying` stays as it was, and time stands still for
// them only while `Advance` is not called.
void AudioDevice::SetAppPaused(bool paused) {
    if (mixer_) mixer_->SetHeld(paused);
}

bool AudioDevice::IsMixing() const {
    return mixer_ && mixer_->IsDeviceRunning();
}

bool AudioDevice::HasDeviceOpen() const {
    return mixer_ && mixer_->IsDeviceOpen();
}

void AudioDevice::Advance(double seconds) {
    if (mixer_) mixer_->Advance(seconds);
    // The mixer is not told of the end: it runs a little behind, and finishes the sound by itself.
    for (auto place = playbacks_.begin(); place != playbacks_.end();) {
        Playback& playback = place->second;
        // Paused and looping voices lose no time. A clip of 0.5 seconds is erased by the second
        // `Advance(0.25)`, and one of length 0 lasts until the next call.
        const bool runsOut = !playback.paused && !playback.settings.loop;
        if (runsOut) playback.secondsLeft -= seconds;
        place = runsOut && playback.secondsLeft <= 0 ? playbacks_.erase(place) : std::next(place);
    }
}

}  // namespace platform
