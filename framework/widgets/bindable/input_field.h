#pragma once

#include "framework/widgets/bindable/bindable_widget.h"
#include "platform/ui/controls/input_field.h"

namespace KDX::UI {

class InputField : public BindableWidget<platform::InputField> {
public:
    static void Describe(TypeBuilder<InputField>& type);

    /// Shows the value's text form; none clears the text.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return GetText(); }
};

}  // namespace KDX::UI
