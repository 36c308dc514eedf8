#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/engine_singleton.h"
#include "framework/data/audio/audio_volume_ctrl.h"
#include "platform/audio/audio_source.h"

namespace KDX {

/// Plays music and sound effects from the loader's sound folder, on sources that hang on the root component.
/// A name is a file's, with its extension. Changes of the settings reach what is playing in the next application loop.
class AudioServices : public EngineSingleton<AudioServices> {
public:
    /// Music loops. False, and an error in the log, when there is no such clip.
    bool Play(const std::string& name, bool isMusic, float volume = 1);
    bool PlaySound(const std::string& name, float volume = 1) { return Play(name, false, volume); }
    /// Stops everything else first.
    void PlayMusic(const std::string& name, float volume = 1);

    /// Stops every source, whatever its name and kind.
    void StopMusic(const std::string& musicName);
    /// Until the application next resumes.
    void PauseMusic(const std::string& musicName);

    /// The clip, or null, and the path at which it was looked for.
    static std::pair<SoundClipPtr, std::string> LoadClip(const std::string& name);

    IAudioVolumeCtrl& GetAudioVolumeCtrl() const { return *volumeCtrl_; }
    /// What is playing follows the new controller from its first change on.
    void SetMuteServices(std::shared_ptr<IAudioVolumeCtrl> ctrl);

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnDirt() override;
    void LoopEventHandler() override;
    void OnPauseEventHandler(bool isPause) override;

private:
    struct AudioObject {
        std::string name;
        Handle<AudioSource> source;
        float volume = 1;  // As asked for, before the controller's factors.
        bool isPause = false;

        bool IsOver() const { return !source || (!source->IsPlaying() && !isPause); }
    };

    void ApplySettings(const AudioObject& audio) const;

    std::vector<AudioObject> audios_;
    std::shared_ptr<IAudioVolumeCtrl> volumeCtrl_;
    Subscription settingChanges_;
};

}  // namespace KDX
