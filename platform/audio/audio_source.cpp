/*
 * Drives one voice at a time on the shared audio device. The settings are kept here and outlive
 * the voice, while `voice_` may name one that has ended, on which the device's calls do nothing.
 */
#include "platform/audio/audio_source.h"

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(AudioSource) {
    type.Base<Component>();
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("muted", &AudioSource::IsMuted, &AudioSource::SetMuted);
    type.Property("loop", &AudioSource::IsLooping, &AudioSource::SetLooping);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
    if (voice_ != Voice{}) Stop();
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = volume;
    Audio().SetVolume(voice_, volume);
}

void AudioSource::SetMuted(bool muted) {
    settings_.muted = muted;
    Audio().SetMuted(voice_, muted);
}

void AudioSource::Play() {
    // A paused voice goes on with the clip and looping it started with, even if they were changed
    // since.
    if (Audio().IsPaused(voice_)) return Audio().SetPaused(voice_, false);
    // Must come before `voice_` is overwritten, or the old sound would play on with nothing left
    // to stop it.
    Stop();
    voice_ = Audio().Play(clip_, settings_);
}

void AudioSource::Pause() {
    Audio().SetPaused(voice_, true);
}

void AudioSource::Stop() {
    Audio().Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    return Audio().IsPlaying(voice_);
}

}  // namespace platform
