/*
 * Registers the item component for reflection under its base, without fields of its own.
 */
#include "platform/ui/scrolling/recycled_item.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(RecycledItem) {
    type.Base<Component>();
}

}  // namespace platform
