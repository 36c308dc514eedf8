#include "framework/widgets/bindable/toggle.h"

namespace KDX::UI {

REFLECT(Toggle) {
    type.Base<BindableWidget<SwitchableControl<platform::Toggle>>>();
}

void Toggle::SetUIWithValue(const Value& value) {
    if (!value.IsNone()) SetIsOn(value.As<bool>());
}

void Toggle::BeforeDestroy() {
    BindableWidget::BeforeDestroy();
    MvcmvObjectExtentions::SetExpired(*this, true);
}

void Toggle::OnDestroy() {
    BindableWidget::OnDestroy();
    BeforeDestroy();
}

}  // namespace KDX::UI
