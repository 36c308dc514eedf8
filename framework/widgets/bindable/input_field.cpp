#include "framework/widgets/bindable/input_field.h"

namespace KDX::UI {

REFLECT(InputField) {
    type.Base<BindableWidget<platform::InputField>>();
}

void InputField::SetUIWithValue(const Value& value) {
    // The repaint that follows a keystroke must leave the caret where it is.
    if (const std::string text = value.ToString(); text != GetText()) SetText(text);
}

}  // namespace KDX::UI
