#include "framework/data/audio/audio_services.h"

#include "framework/core/helpers/check.h"
#include "framework/core/log/log.h"
#include "framework/core/services/ioc.h"
#include "framework/data/loading/player_loader_interface.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"

namespace KDX {

bool AudioServices::Play(const std::string& name, bool isMusic, float volume) {
    const auto [clip, path] = LoadClip(name);
    if (!clip) {
        Log::Error("加载声音失败:{0}", path);
        return false;
    }
    if (AppSetting::Default().AudioLog) Log::Info("播放声音:{0}", path);

    AudioSource& source = Application::Instance().GetUIRoot()->GetNode().AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetLooping(isMusic);
    ApplySettings(audios_.emplace_back(name, &source, volume));
    source.Play();
    return true;
}

void AudioServices::PlayMusic(const std::string& name, float volume) {
    StopMusic(name);
    Play(name, true, volume);
}

void AudioServices::StopMusic(const std::string& /*musicName*/) {
    for (AudioObject& audio : audios_) {
        if (audio.source) audio.source->Stop();
        audio.isPause = false;
    }
}

void AudioServices::PauseMusic(const std::string& musicName) {
    for (AudioObject& audio : audios_) {
        if (audio.name != musicName || audio.IsOver()) continue;
        audio.source->Pause();
        audio.isPause = true;
    }
}

std::pair<SoundClipPtr, std::string> AudioServices::LoadClip(const std::string& name) {
    const std::string path = AppSetting::SoundRoot() + name;
    return {IoC::Resolve<IPlayerLoader>()->LoadAsset<SoundClip>(path), path};
}

void AudioServices::SetMuteServices(std::shared_ptr<IAudioVolumeCtrl> ctrl) {
    Check::Argument::NotNull(ctrl, "the volume controller is null");
    if (ctrl == volumeCtrl_) return;
    volumeCtrl_ = std::move(ctrl);
    settingChanges_ = volumeCtrl_->OnSettingChangedEvent.Subscribe([this] { SetDirt(); });
}

void AudioServices::OnInit() {
    SetMuteServices(std::make_shared<AudioVolumeCtrl>());
}

void AudioServices::OnUnInit() {
    settingChanges_.Cancel();
    EngineSingleton::OnUnInit();
}

void AudioServices::OnDirt() {
    for (const AudioObject& audio : audios_) ApplySettings(audio);
}

void AudioServices::LoopEventHandler() {
    EngineSingleton::LoopEventHandler();
    for (const AudioObject& audio : audios_) {
        if (audio.source && audio.IsOver()) audio.source->DestroyComponent();
    }
    std::erase_if(audios_, std::mem_fn(&AudioObject::IsOver));
}

void AudioServices::OnPauseEventHandler(bool isPause) {
    for (AudioObject& audio : audios_) {
        // Music that was stopped in this frame is still listed, and must not come back.
        if (audio.IsOver() || !audio.source->IsLooping()) continue;
        audio.isPause = isPause;
        isPause ? audio.source->Pause() : audio.source->Play();
    }
}

void AudioServices::ApplySettings(const AudioObject& audio) const {
    if (!audio.source) return;
    const bool isMusic = audio.source->IsLooping();
    audio.source->SetVolume(audio.volume * volumeCtrl_->VolumeFor(isMusic));
    audio.source->SetMuted(volumeCtrl_->IsMuteFor(isMusic));
}

}  // namespace KDX
