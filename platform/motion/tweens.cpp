/*
 * Builds tweens of a node's position, size, scale and rotation. Most pass a getter and a setter to
 * `TweenProperty`, which reads the start value only when the tween begins. Rotation supplies its
 * own starting function, as a turn by an angle has to be composed with the rotation found then.
 */
#include "platform/motion/tweens.h"

#include "platform/scene/node.h"

namespace platform {

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenLocalPosition(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenWorldPosition(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float seconds) {
    return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween TweenScale(Node& node, Vec3 to, float seconds) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) {
    return TweenScale(node, Vec3(to), seconds);
}

Tween TweenRotation(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return Tween(node, seconds, [&node, degrees, turn]() -> Tween::Apply {
        if (turn == Turn::ByWorldAxes) {
            // Scales the angles and not a finished rotation, so that 720 degrees makes two full
            // turns. Each step sets out from `from`, so rounding does not build up.
            return [&node, degrees, from = node.WorldRotation()](float progress) {
                node.SetWorldRotation(FromEuler(degrees * progress) * from);
            };
        }
        if (turn == Turn::ByLocalAxes) {
            return [&node, degrees, from = node.LocalRotation()](float progress) {
                node.SetLocalRotation(from * FromEuler(degrees * progress));
            };
        }
        const Vec3 from = node.LocalEulerAngles();
        // Wraps each axis into -180 up to, but not including, 180: from 350 to 10 gives mod(-160,
        // 360) - 180 = 20, so the node turns on through 360.
        const Vec3 change = glm::mod(degrees - from + 180.0F, 360.0F) - 180.0F;
        return [&node, from, change](float progress) { node.SetLocalEulerAngles(from + change * progress); };
    });
}

}  // namespace platform
