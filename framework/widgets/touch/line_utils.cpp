/*
 * Turns a view and scales its x axis to make a line, from a given length and angle or towards a
 * target.
 */
#include "framework/widgets/touch/line_utils.h"

#include "framework/widgets/geometry/vector_utils.h"
#include "platform/scene/node.h"

namespace KDX::LineUtils {

void LineTo(const IView& view, float design, float lineSize, float rot) {
    Node& node = view.Transform();
    const Vec3 scale = node.LocalScale();
    // A length of 300 over a design of 100 gives 3; a design of 0 gives 0, not a division by zero.
    node.SetLocalScale({design != 0 ? lineSize / design : 0, scale.y, scale.z});
    node.SetWorldRotation(FromEuler({0, 0, -rot}));
}

void LineTo(const IView& view, int design, const IView& target) {
    const Node& node = view.Transform();
    const Vec3 way = node.WorldToParent(target.Transform().WorldPosition()) - node.LocalPosition();
    LineTo(view, static_cast<float>(design), glm::length(way), GetRotationRot(way));
}

float GetRotationRot(Vec3 vec) {
    return VectorUtils::ToRataion(vec).z;
}

}  // namespace KDX::LineUtils
