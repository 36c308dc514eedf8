/*
 * Turns a node's stored layout into rectangles, points and matrices, and solves for layout values
 * when given a real size or a place. No result is kept: a size or position asks the parent for its
 * rectangle, which asks its own parent, so the cost grows with depth. The setters write layout
 * fields through `AssignAndMark` and leave derived values to the next read.
 */
#include "platform/scene/node.h"

namespace platform {

void Node::SetAnchors(Vec2 min, Vec2 max) {
    AssignAndMark(layout_.anchorMin, min);
    AssignAndMark(layout_.anchorMax, max);
}

Vec2 Node::OffsetMin() const {
    return layout_.anchoredPosition - layout_.sizeDelta * layout_.pivot;
}

Vec2 Node::OffsetMax() const {
    return OffsetMin() + layout_.sizeDelta;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    AssignAndMark(layout_.sizeDelta, max - min);
    // Reads the new size delta, so that must be set first. Offsets (10, 20) and (-10, -20) with a
    // centred pivot give size delta (-20, -40) and anchored position (0, 0).
    AssignAndMark(layout_.anchoredPosition, min + layout_.sizeDelta * layout_.pivot);
}

void Node::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

// Under a parent 800 wide, anchors 0.25 and 0.75 with a size delta of 20 give 800 * 0.5 + 20 =
// 420.
Vec2 Node::SizeIn(const Rect& parentRect) const {
    return parentRect.Size() * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
}

void Node::SetSize(Vec2 size) {
    AssignAndMark(layout_.sizeDelta, size - ParentRect().Size() * (layout_.anchorMax - layout_.anchorMin));
}

void Node::SetSize(Axis axis, float length) {
    // The enum value is the vector index, so Horizontal must stay 0 and Vertical 1.
    const int i = static_cast<int>(axis);
    AssignAndMark(layout_.sizeDelta[i],
                  length - ParentRect().Size()[i] * (layout_.anchorMax[i] - layout_.anchorMin[i]));
}

Rect Node::LocalRectIn(const Rect& parentRect) const {
    const Vec2 size = SizeIn(parentRect);
    return {-size.x * layout_.pivot.x, -size.y * layout_.pivot.y, size.x, size.y};
}

// The pivot also picks the point between the anchors: with anchors 0.25 and 0.75, pivot 0 takes
// the lower anchor and pivot 0.5 the middle.
Vec2 Node::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.Min() + parentRect.Size() * glm::mix(layout_.anchorMin, layout_.anchorMax, layout_.pivot);
}

Vec3 Node::LocalPositionIn(const Rect& parentRect) const {
    return {AnchorPointIn(parentRect) + layout_.anchoredPosition, layout_.depth};
}

void Node::SetLocalPosition(Vec3 position) {
    AssignAndMark(layout_.anchoredPosition, Vec2(position) - AnchorPointIn(ParentRect()));
    AssignAndMark(layout_.depth, position.z);
}

Mat4 Node::LocalMatrixIn(const Rect& parentRect) const {
    // A unit quaternion with w of 1 is no rotation, so the conversion can be skipped. Scaling the
    // columns afterwards makes scale act before rotation.
    Mat4 matrix = layout_.rotation.w == 1 ? Mat4(1) : glm::mat4_cast(layout_.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= layout_.scale[axis];
    matrix[3] = Vec4(LocalPositionIn(parentRect), 1);
    return matrix;
}

Mat4 Node::WorldMatrix() const {
    const Mat4 local = LocalMatrixIn(ParentRect());
    return parent_ ? parent_->WorldMatrix() * local : local;
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(WorldToParent(position));
}

Quat Node::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * layout_.rotation : layout_.rotation;
}

void Node::SetWorldRotation(Quat rotation) {
    // Solves parent * local = world; the conjugate inverts a unit quaternion, and normalizing
    // keeps rounding errors from building up.
    AssignAndMark(layout_.rotation,
                  parent_ ? glm::normalize(glm::conjugate(parent_->WorldRotation()) * rotation) : rotation);
}

Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * layout_.scale : layout_.scale;
}

Vec3 Node::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = Finite(LocalPosition() + layout_.rotation * Finite(point * layout_.scale));
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    // Undoes `LocalToWorld` in reverse: the ancestors first, then position, rotation and scale.
    const Vec3 inParent = WorldToParent(point);
    return DivideOrZero(Finite(glm::conjugate(layout_.rotation) * Finite(inParent - LocalPosition())), layout_.scale);
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {LocalToWorld({min, 0}), LocalToWorld({min.x, max.y, 0}), LocalToWorld({max, 0}),
            LocalToWorld({max.x, min.y, 0})};
}

Rect Node::WorldBounds() const {
    const auto corners = WorldCorners();
    // Starts from a corner, not zero, so that the bounds don't stretch to the screen's origin.
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::FromMinMax(min, max);
}

bool Node::ContainsWorldPoint(Vec2 point) const {
    // Solves point = origin + u * right + v * up, which also holds for a rectangle turned out of the screen.
    const auto corners = WorldCorners();
    const glm::dvec2 origin(corners[0]);
    const glm::dvec2 up = glm::dvec2(corners[1]) - origin;
    const glm::dvec2 right = glm::dvec2(corners[3]) - origin;
    const glm::dvec2 offset = glm::dvec2(point) - origin;

    const double area = right.x * up.y - right.y * up.x;
    // The edges span no area when the rectangle is edge-on or has no size, and the division below
    // would fail.
    if (area == 0) return false;
    // Origin (100, 100), right (200, 0), up (0, 50) and point (150, 125) give area 10000, u = 0.25
    // and v = 0.5, so inside. Mirroring flips both signs, which cancel.
    const double u = (offset.x * up.y - offset.y * up.x) / area;
    const double v = (right.x * offset.y - right.y * offset.x) / area;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace platform
