#pragma once

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/host/input_event.h"
#include "platform/scene/node.h"

namespace platform {

/// The state of the mouse or of one finger. Positions are in screen pixels, which is world space.
struct PointerEvent {
    int pointerId = input::kMouseId;
    Vec2 position{};
    /// The movement since the last event.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// For a scroll event: the wheel's notches, positive to the right and away from the user.
    Vec2 scroll{};

    /// The node that is hit now, and the one that was hit at the press. Either may lie below the handler's node.
    Handle<Node> hitNode;
    Handle<Node> pressNode;
    /// The node whose handlers get this press's drag events.
    Handle<Node> dragNode;
    bool isDragging = false;
};

}  // namespace platform
