#pragma once

#include <vector>

#include "platform/input/handlers.h"

namespace platform {

/// Turns what one pointer does into calls of the scene's handlers.
class PointerTracker {
public:
    explicit PointerTracker(int id) : event_{.pointerId = id} {}

    const PointerEvent& State() const { return event_; }
    bool IsDown() const { return isDown_; }

    void Press(Vec2 position);
    void Move(Vec2 position, float dragThreshold);
    void Release(Vec2 position);
    void Scroll(Vec2 position, Vec2 notches);

    /// Ends a press without a click or a drop, and leaves every node.
    void Cancel();

private:
    void Aim(Vec2 position);
    void Hover(Node* node);
    void BeginDrag();
    void SendUp();
    void EndPress();

    PointerEvent event_;
    bool isDown_ = false;
    std::vector<Handle<Node>> hovered_;  // From the node that is hit upwards.
    std::vector<Handle<PointerUpHandler>> awaitingUp_;
    std::vector<Handle<DragHandler>> dragged_;
    Handle<Node> downNode_;
    Handle<Node> clickNode_;  // Null once the press can be no click.
};

}  // namespace platform
