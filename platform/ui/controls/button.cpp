/*
 * Turns a pointer click into onClick, provided the control can interact at that moment.
 */
#include "platform/ui/controls/button.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(Button) {
    type.Base<Control, PointerClickHandler>();
    type.Event("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (CanInteract()) onClick.Raise();
}

}  // namespace platform
