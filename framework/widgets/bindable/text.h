#pragma once

#include "framework/widgets/bindable/bindable_widget.h"
#include "platform/ui/graphics/text.h"

namespace KDX::UI {

class Text : public BindableWidget<platform::Text> {
public:
    static void Describe(TypeBuilder<Text>& type);

    /// Shows the value's text form; none clears the text.
    void SetUIWithValue(const Value& value) override { SetText(value.ToString()); }
    Value GetValue() const override { return GetText(); }
};

}  // namespace KDX::UI
