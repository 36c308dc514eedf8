#include "framework/widgets/bindable/slider.h"

namespace KDX::UI {

REFLECT(Slider) {
    type.Base<BindableWidget<platform::Slider>>();
}

void Slider::SetUIWithValue(const platform::Value& value) {
    if (!value.IsNone()) SetValue(value.As<float>());
}

void Slider::OnDestroy() {
    isAlive_ = false;
    BeforeDestroy();
    BindableWidget::OnDestroy();
}

}  // namespace KDX::UI
