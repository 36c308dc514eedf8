#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"
#include "game/services/sound/sound_res.h"
#include "platform/audio/audio_source.h"

namespace game {

/// Plays the sound effects. On Android all are decoded in advance, for the sake of latency; elsewhere each is
/// loaded when it is asked for and played on an idle source of a pool.
class SoundManager : public Singleton<SoundManager> {
public:
    static void Describe(TypeBuilder<SoundManager>& type);

    void Init();
    void Load();

    /// Takes a name of `SoundRes`. Silent while the sound option is off, and for an effect that cannot be loaded.
    void PlaySound(std::string_view name);

private:
    Routine LoadAndPlay(std::string name);
    AudioSource& IdleSource();

    std::vector<std::string> audioFileList_;
    std::map<std::string, SoundClipPtr, std::less<>> cachedAudios_;
    std::vector<Handle<AudioSource>> sourceList_;
};

/// Short for `SoundManager::Instance()->PlaySound(name)`.
inline void PlaySound(std::string_view name) {
    SoundManager::Instance()->PlaySound(name);
}

}  // namespace game
