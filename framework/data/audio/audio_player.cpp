#include "framework/data/audio/audio_player.h"

#include "framework/core/tasks/engine_thread.h"
#include "framework/data/audio/audio_services.h"
#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(AudioPlayer) {
    type.Base<Component>();
    type.Field("AudioName", &AudioPlayer::AudioName);
    type.Field("DelayPlayTime", &AudioPlayer::DelayPlayTime);
    type.Field("IsBackground", &AudioPlayer::IsBackground);
    type.Field("volume", &AudioPlayer::volume);
}

Routine AudioPlayer::PlayAfterDelay() {
    if (DelayPlayTime > 0) co_await EngineThread::WaitInSecond(DelayPlayTime);
    if (IsBackground) {
        AudioServices::Instance().PlayMusic(AudioName, volume);
    } else {
        AudioServices::Instance().PlaySound(AudioName, volume);
    }
}

}  // namespace KDX
