#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// Lays out the whole scene. The frame does this after the late updates.
void UpdateLayout();

/// Lays out a node and the active nodes below it now, for code that needs their rectangles at once.
void RebuildLayout(Node& node);

/// The wishes of the node's components, combined. A height depends on the node's present width.
SizeHint SizeHintOf(const Node& node, Axis axis);

/// The axis as an index into a vector.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

}  // namespace platform
