/*
 * Enabled insets stand in a list kept for the run, and Trim cuts the strip of each from the area
 * it is given.
 */
#include "platform/ui/canvas/screen_inset.h"

#include <algorithm>
#include <vector>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

using Insets = std::vector<const ScreenInset*>;

}  // namespace

REFLECT(ScreenInset) {
    type.Base<Component>();
}

Rect ScreenInset::Trim(const Rect& area) {
    Vec2 min = area.Min();
    Vec2 max = area.Max();
    for (const ScreenInset* const inset : PerRun<Insets>()) {
        const Rect strip = inset->GetNode().WorldBounds();
        // A strip centred in the lower half raises the bottom edge; any other lowers the top edge.
        // Taking the max or min lets the deepest strip decide where several overlap.
        if (strip.Center().y < area.Center().y) {
            min.y = std::max(min.y, strip.Max().y);
        } else {
            max.y = std::min(max.y, strip.Min().y);
        }
    }
    return Rect::FromMinMax(min, max);
}

void ScreenInset::OnEnable() {
    PerRun<Insets>().push_back(this);
}

void ScreenInset::OnDisable() {
    std::erase(PerRun<Insets>(), this);
}

}  // namespace platform
