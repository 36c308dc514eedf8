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

    bool Alive() const override { return isAlive_; }

protected:
    void OnDestroy() override;

private:
    bool isAlive_ = true;  // Goes off ahead of the hook, so that expiring the slider there leaves its node alone.
};

}  // namespace KDX::UI
