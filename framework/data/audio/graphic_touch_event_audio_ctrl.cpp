#include "framework/data/audio/graphic_touch_event_audio_ctrl.h"

#include "framework/data/audio/audio_services.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/controls/control.h"

namespace KDX {

REFLECT(GraphicTouchEventAudioCtrl) {
    type.Base<Component>();
    type.Field("AudioName", &GraphicTouchEventAudioCtrl::AudioName);
}

void GraphicTouchEventAudioCtrl::Play() {
    if (isDestroyed_ || !IsEnabled() || AudioName.empty()) return;
    if (const auto* control = GetNode().GetComponent<Control>(); control && !control->IsInteractable()) return;

    AudioServices& audio = AudioServices::Instance();
    if (!audio.GetAudioVolumeCtrl().IsMuteFor(false)) audio.PlaySound(AudioName);
}

std::optional<Vec3> GraphicTouchEventAudioCtrl::isTouchOn(const PointerEvent& event) const {
    if (!GetNode().ContainsWorldPoint(event.position)) return std::nullopt;
    return Vec3(event.position, GetNode().WorldPosition().z);
}

}  // namespace KDX
