/*
 * Hands its material to the draw list when drawn, and does nothing without one.
 */
#include "platform/ui/graphics/screen_pass.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(ScreenPass) {
    type.Base<UiComponent>();
}

void ScreenPass::Draw(DrawList& list, const UiState& /*state*/) {
    if (material_) list.SetScreenPass(*material_);
}

}  // namespace platform
