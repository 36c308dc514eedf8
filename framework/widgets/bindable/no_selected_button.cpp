#include "framework/widgets/bindable/no_selected_button.h"

namespace KDX {

REFLECT(NoSelectedButton) {
    type.Base<ViewComponent<SwitchableControl<Button>>>();
    type.Field("DisibleSelectedState", &NoSelectedButton::DisibleSelectedState);
}

void NoSelectedButton::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    SetEnable(enabled);
}

void NoSelectedButton::ShowState(ControlState state, bool instantly) {
    const bool isRefused = state == ControlState::Selected && DisibleSelectedState;
    ViewComponent::ShowState(isRefused ? ControlState::Normal : state, instantly);
}

}  // namespace KDX
