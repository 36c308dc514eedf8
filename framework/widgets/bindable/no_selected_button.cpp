#include "framework/widgets/bindable/no_selected_button.h"

#include "framework/core/log/log.h"
#include "framework/core/view/view_markers.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/windows/window.h"

namespace KDX {

REFLECT(NoSelectedButton) {
    type.Base<ViewComponent<SwitchableControl<Button>>>();
    type.Field("DisibleSelectedState", &NoSelectedButton::DisibleSelectedState);
    type.Field("IsOpenWindow", &NoSelectedButton::IsOpenWindow);
    type.Field("OpenWindow", &NoSelectedButton::OpenWindow).Mark<DisableAutoInitAttribute>();
}

void NoSelectedButton::SetEnabled(bool enabled) {
    Component::SetEnabled(enabled);
    SetEnable(enabled);
}

void NoSelectedButton::OnStart() {
    if (IsOpenWindow && OpenWindow) onClick.Add(*this, &NoSelectedButton::OpenItsWindow);
}

void NoSelectedButton::OpenItsWindow() const {
    const Type& type = OpenWindow->GetType();
    if (const auto name = type.StaticText(kTemplateNameText)) {
        Window::OpenWin<Window>(AppSetting::UIViewsViewsRoot() + *name);
    } else {
        Log::Error("{0}:不包含UI字段", type.FullName());
    }
}

void NoSelectedButton::ShowState(ControlState state, bool instantly) {
    const bool isRefused = state == ControlState::Selected && DisibleSelectedState;
    ViewComponent::ShowState(isRefused ? ControlState::Normal : state, instantly);
}

}  // namespace KDX
