#include "framework/widgets/bindable/toggle_checked_ui_switcher.h"

#include "framework/core/log/log.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/controls/toggle.h"

namespace KDX {

REFLECT(ToggleCheckedUISwitcher) {
    type.Base<Component>();
    type.Field("Checked", &ToggleCheckedUISwitcher::Checked);
    type.Field("UnChecked", &ToggleCheckedUISwitcher::UnChecked);
}

void ToggleCheckedUISwitcher::OnCreate() {
    if (!Checked) Log::Error("checked is null:{0}", GetNode().Name());
    if (!UnChecked) Log::Error("UnChecked is null:{0}", GetNode().Name());

    auto& toggle = GetNode().RequireComponent<Toggle>();
    toggle.onValueChanged.Add(*this, &ToggleCheckedUISwitcher::Apply);
    Apply(toggle.IsOn());
}

void ToggleCheckedUISwitcher::Apply(bool on) const {
    if (Checked) Checked->SetActive(on);
    if (UnChecked) UnChecked->SetActive(!on);
}

}  // namespace KDX
