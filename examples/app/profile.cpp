#include "examples/app/profile.h"

#include "framework/data/audio/audio_services.h"
#include "framework/data/objects/data_markers.h"

namespace gallery {

REFLECT(Profile) {
    type.Base<DataBase>();
    type.Mark<SaveEncryptionDataToLocalAttribute>();
    type.Field("name", &Profile::name);
    type.Field("sound", &Profile::sound);
    type.Field("volume", &Profile::volume);
    type.Field("visits", &Profile::visits);
    type.Field("stars", &Profile::stars);
}

void ProfileLogic::OnDataChanged() {
    IAudioVolumeCtrl& audio = AudioServices::Instance().GetAudioVolumeCtrl();
    audio.SetMute(!LogicData()->sound);
    audio.SetVolume(LogicData()->volume);
}

}  // namespace gallery
