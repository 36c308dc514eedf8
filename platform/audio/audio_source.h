#pragma once

#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays one clip at a time, and falls silent when it is destroyed.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    ~AudioSource() override;

    /// The clip and the looping take effect at the next `Play`.
    const SoundClipPtr& Clip() const { return clip_; }
    void SetClip(SoundClipPtr clip) { clip_ = std::move(clip); }
    bool IsLooping() const { return settings_.loop; }
    void SetLooping(bool loop) { settings_.loop = loop; }

    /// These take effect at once.
    float Volume() const { return settings_.volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return settings_.muted; }
    void SetMuted(bool muted);

    /// Goes on after a `Pause`, and otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    SoundClipPtr clip_;
    VoiceSettings settings_;
    Voice voice_{};
};

}  // namespace platform
