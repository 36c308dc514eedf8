/*
 * Inverts a node's flat transform to find the local point under a screen point.
 */
#include "platform/ui/ui_state.h"

#include <cmath>

namespace platform {

std::optional<Vec2> UiState::ToLocal(Vec2 screenPoint) const {
    const Vec2 right(toScreen[0]);
    const Vec2 up(toScreen[1]);
    const float area = right.x * up.y - right.y * up.x;
    // A zero, subnormal, infinite or NaN area gives no usable inverse.
    if (!std::isnormal(area)) return std::nullopt;

    const Vec2 offset = screenPoint - Vec2(toScreen[3]);
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

}  // namespace platform
