#pragma once

#include "platform/scene/node.h"

/// What sliders and scroll bars share: a node that moves along its parent, the track.
namespace platform {

/// Anchors the node to a stretch of its track, given in fractions of the track's length.
void SetTrackSpan(Node& node, Axis axis, float from, float to);

/// How far along the node's track a screen point lies: 0 at the left or bottom end, 1 at the other.
float TrackFraction(const Node& node, Axis axis, Vec2 point);

}  // namespace platform
