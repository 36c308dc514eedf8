/*
 * Converts between fractions of a parent's length and a child's anchors or a point on the screen,
 * along one axis; the node must have a parent to be measured against.
 */
#include "platform/ui/controls/track.h"

#include "platform/ui/layout/layout.h"

namespace platform {

void SetTrackSpan(Node& node, Axis axis, float from, float to) {
    Vec2 min = node.AnchorMin();
    Vec2 max = node.AnchorMax();
    min[IndexOf(axis)] = from;
    max[IndexOf(axis)] = to;
    node.SetAnchors(min, max);
}

float TrackFraction(const Node& node, Axis axis, Vec2 point) {
    const Node& track = *node.Parent();
    const Rect rect = track.LocalRect();
    const Vec3 offset = track.WorldToLocal({point, 0}) - Vec3(rect.Min(), 0);
    // Not limited: 250 along a track of 200 gives 1.25.
    return DivideOrZero(offset, {rect.Size(), 0})[IndexOf(axis)];
}

}  // namespace platform
