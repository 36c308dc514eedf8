#include "framework/data/audio/graphic_raycaster_audio_base.h"

#include <algorithm>

#include "framework/data/audio/audio_services.h"
#include "framework/data/audio/graphic_touch_event_audio_ctrl.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/stage.h"

namespace KDX {
namespace {

bool TakesClicks(const Component* component) {
    return component->IsActiveAndEnabled() && dynamic_cast<const PointerClickHandler*>(component);
}

Node* FindClickHandler(Node* node) {
    while (node && std::ranges::none_of(node->GetComponents<Component>(), TakesClicks)) node = node->Parent();
    return node;
}

}  // namespace

REFLECT(GraphicRaycasterAudioBase) {
    type.Base<PointerRaycaster>();
    type.Field("ButtonAudioName", &GraphicRaycasterAudioBase::ButtonAudioName);
}

bool GraphicRaycasterAudioBase::IsRayCast(const PointerEvent& event, const Node& node) {
    return std::ranges::count(CurrentStage().HitTestAll(event.position), &node) > 0;
}

void GraphicRaycasterAudioBase::OnPressHit(Node& hit) {
    if (AudioServices::Instance().GetAudioVolumeCtrl().IsMuteFor(false)) return;

    Node* const handler = FindClickHandler(&hit);
    if (handler && !handler->GetComponent<GraphicTouchEventAudioCtrl>()) {
        handler->AddComponent<GraphicTouchEventAudioCtrl>().SetAudio(ButtonAudioName);
    }
}

}  // namespace KDX
