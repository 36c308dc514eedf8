/*
 * Changes a radio's state and look together, and raises its event only on going on.
 */
#include "framework/widgets/selection/radio.h"

#include "framework/core/view/view_state.h"

namespace KDX {

REFLECT(Radio) {
    type.Base<CanvasView, PointerClickHandler>();
    type.Field("_IsOn", &Radio::isOn_);
    type.Field("OnGroup", &Radio::OnGroup);
    type.Field("NotOnGroup", &Radio::NotOnGroup);
}

void Radio::SetOn(bool on) {
    // The new state is stored before the event is raised, so a group that answers by calling
    // SetOn(true) again ends here instead of recursing.
    if (std::exchange(isOn_, on) == on) return;
    UIHandle(on);
    if (on) OnSelectedEvent.Raise(*this);
}

void Radio::UIHandle(bool on) {
    UIHandleWithActive(on);
    UIHandleWithAnimation(on);
}

void Radio::UIHandleWithActive(bool on) const {
    if (OnGroup) OnGroup->SetActive(on);
    if (NotOnGroup) NotOnGroup->SetActive(!on);
}

void Radio::UIHandleWithAnimation(bool on) {
    ViewUtils::PlayAnimation(this, on ? "Radio_On" : "Radio_Off");
}

}  // namespace KDX
