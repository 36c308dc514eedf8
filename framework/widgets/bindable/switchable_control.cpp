#include "framework/widgets/bindable/switchable_control.h"

#include "framework/data/audio/graphic_touch_event_audio_ctrl.h"

namespace KDX {

void SetClickSoundEnabled(const Node& node, bool enabled) {
    if (auto* const sound = node.GetComponent<GraphicTouchEventAudioCtrl>()) sound->SetEnabled(enabled);
}

}  // namespace KDX
