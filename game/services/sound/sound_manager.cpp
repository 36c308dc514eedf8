/*
 * Turns a sound's name into a clip and plays it, along one of two paths that `PreloadsSounds`
 * selects. With preloading, `Init` fills the cache and `PlaySound` plays straight from it;
 * otherwise a routine loads the clip and plays it on a pooled source. `Init` must run before the
 * first sound where clips are preloaded, since an uncached name is silent there.
 */
#include "game/services/sound/sound_manager.h"

#include "game/services/settings/setting_manager.h"
#include "platform/audio/audio_device.h"
#include "platform/host/device.h"
#include "platform/resources/resources.h"
#include "platform/scene/node.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

bool PreloadsSounds() {
    return Device().system == OperatingSystem::Android;
}

SoundClipPtr LoadEffect(const std::string& name) {
    // The name goes in unchanged: `draw_card1-wav` becomes `Sound/draw_card1-wav.wav`.
    return Assets().LoadSound("Sound/" + name + ".wav");
}

}  // namespace

REFLECT(SoundManager) {
    type.Name("Pento.SoundManager");
    type.Base<Component>();
}

void SoundManager::Init() {
    // The list must be filled before `Load`, which walks it.
    audioFileList_.assign(std::begin(SoundRes::kAll), std::end(SoundRes::kAll));
    Load();
}

void SoundManager::Load() {
    if (!PreloadsSounds()) return;

    for (const std::string& name : audioFileList_) {
        if (const SoundClipPtr clip = LoadEffect(name)) {
            Audio().Preload(clip);
            cachedAudios_[name] = clip;
        }
    }
}

void SoundManager::PlaySound(std::string_view name) {
    if (!SettingManager::Instance()->Sound()) return;

    if (!PreloadsSounds()) {
        // The routine gets its own string, because it goes on after this call returns, when the
        // characters behind the view may be gone.
        StartRoutine(LoadAndPlay(std::string(name)));
    } else if (const auto cached = cachedAudios_.find(name); cached != cachedAudios_.end()) {
        Audio().Play(cached->second);
    }
}

Routine SoundManager::LoadAndPlay(std::string name) {
    co_await WaitNextFrame();  // The caller does not pay for the loading.
    const SoundClipPtr clip = LoadEffect(name);
    if (!clip) co_return;

    AudioSource& source = IdleSource();
    source.SetClip(clip);
    source.Play();
}

AudioSource& SoundManager::IdleSource() {
    for (AudioSource* source : sourceList_) {
        if (!source->IsPlaying()) return *source;
    }
    // Reached when every pooled source is busy, or when there is none yet. Sources are not removed
    // here, so the pool grows to the largest number of effects that have overlapped.
    return *sourceList_.emplace_back(&GetNode().AddComponent<AudioSource>());
}

}  // namespace game
