#pragma once

#include "framework/core/view/view_interface.h"
#include "platform/scene/node.h"

/// Overlap tests of nodes that are not turned. A mirrored node has a rectangle of negative size, which overlaps
/// nothing unless `allowInverse` is given.
namespace KDX::RectTransformExtensions {

/// From the size delta, so it suits nodes whose anchors lie together.
Rect WorldRect(const Node& rect);
/// From the bottom-left corner to the top-right one.
Rect RectTransToScreenPos(const Node& rect);

bool Overlaps(const Node& a, const Node& b, bool allowInverse = false);
/// By their screen rectangles; false when either view is missing.
bool Overlaps(const IView* a, const IView* b, bool allowInverse = true);

}  // namespace KDX::RectTransformExtensions
