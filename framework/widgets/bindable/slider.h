#pragma once

#include "framework/widgets/bindable/bindable_widget.h"
#include "platform/ui/controls/slider.h"

namespace KDX::UI {

class Slider : public BindableWidget<platform::Slider> {
public:
    static void Describe(TypeBuilder<Slider>& type);

    /// Takes a number, and ignores none. A change raises `onValueChanged`.
    void SetUIWithValue(const platform::Value& value) override;
    platform::Value GetValue() const override { return Value(); }

protected:
    void OnDestroy() override;
};

}  // namespace KDX::UI
