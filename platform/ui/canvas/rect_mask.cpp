/*
 * Narrows the clip in UiState to the screen bounds of the node's rectangle.
 */
#include "platform/ui/canvas/rect_mask.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(RectMask) {
    type.Base<UiComponent>();
}

void RectMask::Modify(UiState& state) const {
    const Rect bounds = BoundsOf(state.ToScreen(CornersOf(state.rect)));
    // Intersecting means that a nested mask can only shrink the clip.
    state.clip = state.clip ? state.clip->Intersection(bounds) : bounds;
}

}  // namespace platform
