#pragma once

#include "framework/widgets/bindable/bindable_widget.h"
#include "framework/widgets/bindable/switchable_control.h"
#include "platform/ui/controls/toggle.h"

namespace KDX::UI {

class Toggle : public BindableWidget<SwitchableControl<platform::Toggle>> {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Takes a flag, and ignores none. A change raises `onValueChanged`.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return IsOn(); }

    /// Expires the toggle, which destroys its node.
    void BeforeDestroy() override;

protected:
    /// At the start, ahead of the first paint.
    virtual void BeforPain() {}

    void OnBeforePain() final { BeforPain(); }
    void OnDestroy() override;
};

}  // namespace KDX::UI
