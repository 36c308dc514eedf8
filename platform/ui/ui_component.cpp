/*
 * Registers the UI component type for reflection, with `Component` as its base.
 */
#include "platform/ui/ui_component.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(UiComponent) {
    type.Base<Component>();
}

}  // namespace platform
