/*
 * Reduces nodes and views to rectangles and tests them for overlap. Nodes go through WorldRect,
 * views through RectTransToScreenPos, and both paths end in RectsOverlap.
 */
#include "framework/widgets/touch/rect_transform_extensions.h"

namespace KDX::RectTransformExtensions {
namespace {

bool RectsOverlap(const Rect& a, const Rect& b, bool allowInverse) {
    const auto upright = [](const Rect& rect) {
        // Sorts the corners on each axis: (5, 0) to (2, 3) becomes (2, 0) to (5, 3).
        return Rect::FromMinMax(glm::min(rect.Min(), rect.Max()), glm::max(rect.Min(), rect.Max()));
    };
    return allowInverse ? upright(a).Overlaps(upright(b)) : a.Overlaps(b);
}

}  // namespace

Rect WorldRect(const Node& rect) {
    const Vec2 size = rect.SizeDelta() * Vec2(rect.WorldScale());
    // The pivot is a fraction of the size: position 300, width 200 and pivot 0.5 span 200 to 400.
    const Vec2 min = Vec2(rect.WorldPosition()) - size * rect.Pivot();
    return Rect::FromMinMax(min, min + size);
}

Rect RectTransToScreenPos(const Node& rect) {
    const auto corners = rect.WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

bool Overlaps(const Node& a, const Node& b, bool allowInverse) {
    return RectsOverlap(WorldRect(a), WorldRect(b), allowInverse);
}

bool Overlaps(const IView* a, const IView* b, bool allowInverse) {
    return a && b &&
           RectsOverlap(RectTransToScreenPos(a->Transform()), RectTransToScreenPos(b->Transform()), allowInverse);
}

}  // namespace KDX::RectTransformExtensions
