/*
 * Registers the component for reflection, with no properties of its own.
 */
#include "platform/ui/canvas/pointer_raycaster.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(PointerRaycaster) {
    type.Base<UiComponent>();
}

}  // namespace platform
