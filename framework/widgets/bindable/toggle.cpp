#include "framework/widgets/bindable/toggle.h"

namespace KDX::UI {

REFLECT(Toggle) {
    type.Base<BindableWidget<SwitchableControl<platform::Toggle>>>();
}

void Toggle::SetUIWithValue(const Value& value) {
    if (!value.IsNone()) SetIsOn(value.As<bool>());
}

void Toggle::OnDestroy() {
    BeforeDestroy();
    BindableWidget::OnDestroy();
}

}  // namespace KDX::UI
