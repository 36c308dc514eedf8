/*
 * Holds an on/off state that clicks and code change through `Set`. That method asks the group
 * whether the toggle may go off, stores and shows the state, turns the group's others off and
 * raises the event last. `ShowValue` can be repeated at will, and also runs when the toggle is
 * enabled or gets other nodes.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"

namespace platform {
namespace {

constexpr float kKnobSeconds = 0.14F;

}  // namespace

REFLECT(Toggle) {
    type.Base<Control, PointerClickHandler>();
    type.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn);
    type.Property("group", &Toggle::Group, &Toggle::SetGroup);
    type.Field("onNode", &Toggle::onNode_);
    type.Field("offNode", &Toggle::offNode_);
    type.Field("knob", &Toggle::knob_);
    type.Field("knobTravel", &Toggle::knobTravel_);
    type.Event("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Remove(*this);
    group_ = group;
    if (group_) group_->Add(*this);
}

void Toggle::SetStateNodes(Node* on, Node* off) {
    onNode_ = on;
    offNode_ = off;
    ShowValue(true);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (CanInteract()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue(true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // A disabled group counts as none: it neither refuses nor turns others off.
    const ToggleGroup* const group = group_ && group_->IsEnabled() ? group_.Get() : nullptr;
    if (!on && group && IsActiveAndEnabled() && !group->MaySwitchOff(*this)) return;

    // The state must be stored before the others are turned off: each of them asks the group
    // whether it may go off, and is allowed to because this one is already on.
    isOn_ = on;
    ShowValue(!IsActiveAndEnabled());
    if (on && group) {
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowValue(bool instantly) {
    if (onNode_) onNode_->SetActive(isOn_);
    if (offNode_) offNode_->SetActive(!isOn_);
    if (!knob_) return;

    const Vec2 place(isOn_ ? knobTravel_ : -knobTravel_, knob_->AnchoredPosition().y);
    // A slide still under way would go on pulling the knob to its former side.
    knobTween_.Kill();
    if (instantly) {
        knob_->SetAnchoredPosition(place);
    } else {
        knobTween_ = TweenAnchoredPosition(*knob_, place, kKnobSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    }
}

}  // namespace platform
