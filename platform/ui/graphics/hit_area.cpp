/*
 * Registers a graphic that adds no fields and builds no quads.
 */
#include "platform/ui/graphics/hit_area.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(HitArea) {
    type.Base<Graphic>();
}

}  // namespace platform
