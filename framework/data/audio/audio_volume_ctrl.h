#pragma once

#include "framework/prelude.h"
#include "platform/base/event.h"

namespace KDX {

/// The player's sound settings. "Audio" means the sound effects; the plain volume and mute are the master ones.
class IAudioVolumeCtrl : public virtual Object {
public:
    virtual float Volume() const = 0;
    virtual float MusicVolume() const = 0;
    virtual float AudioVolume() const = 0;
    virtual bool IsMute() const = 0;
    virtual bool IsMusicMute() const = 0;
    virtual bool IsAudioMute() const = 0;

    virtual void SetMute(bool mute) = 0;
    virtual void SetMusicMute(bool mute) = 0;
    virtual void SeAudiotMute(bool mute) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetAudioVolume(float volume) = 0;
    virtual void SetVolume(float volume) = 0;

    /// The factor on a sound's own volume, and whether it is muted, with the master settings worked in.
    float VolumeFor(bool isMusic) const { return Volume() * (isMusic ? MusicVolume() : AudioVolume()); }
    bool IsMuteFor(bool isMusic) const { return IsMute() || (isMusic ? IsMusicMute() : IsAudioMute()); }

    /// An implementation raises this after each change.
    Event<> OnSettingChangedEvent;
};

/// Keeps the settings in memory.
class AudioVolumeCtrl : public IAudioVolumeCtrl {
public:
    float Volume() const override { return volume_; }
    float MusicVolume() const override { return musicVolume_; }
    float AudioVolume() const override { return audioVolume_; }
    bool IsMute() const override { return isMute_; }
    bool IsMusicMute() const override { return isMusicMute_; }
    bool IsAudioMute() const override { return isAudioMute_; }

    void SetMute(bool mute) override { Change(isMute_, mute); }
    void SetMusicMute(bool mute) override { Change(isMusicMute_, mute); }
    void SeAudiotMute(bool mute) override { Change(isAudioMute_, mute); }
    void SetMusicVolume(float volume) override { Change(musicVolume_, volume); }
    void SetAudioVolume(float volume) override { Change(audioVolume_, volume); }
    void SetVolume(float volume) override { Change(volume_, volume); }

private:
    template <class T>
    void Change(T& setting, T value) {
        if (std::exchange(setting, value) != value) OnSettingChangedEvent.Raise();
    }

    float volume_ = 1;
    float musicVolume_ = 1;
    float audioVolume_ = 1;
    bool isMute_ = false;
    bool isMusicMute_ = false;
    bool isAudioMute_ = false;
};

}  // namespace KDX
