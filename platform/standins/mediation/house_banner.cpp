/*
 * Registers the banner's strip and tap for reflection, and pins the strip to an edge.
 */
#include "platform/standins/mediation/house_banner.h"

#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace platform::standins {

REFLECT(HouseBanner) {
    type.Base<Component>();
    type.Field("strip", &HouseBanner::strip_);
    type.Method("Click", &HouseBanner::Click);
}

void HouseBanner::MoveTo(BannerEdge edge) {
    // Anchors and pivot share this value, so the strip lies inside its parent at either edge.
    const float y = edge == BannerEdge::Top ? 1 : 0;
    strip_->GetNode().SetAnchors({0, y}, {1, y});
    strip_->GetNode().SetPivot({0.5F, y});
}

}  // namespace platform::standins
