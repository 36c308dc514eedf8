/*
 * Guards vectors against values that are not finite and converts between Euler angles and
 * quaternions. Both conversions must use the same Y, X, Z order, or they stop being inverses.
 */
#include "platform/base/math.h"

#include <cmath>
#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace platform {

Vec3 Finite(Vec3 vector) {
    constexpr float kMax = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // NaN is tested first because clamping would let it through.
        vector[axis] = std::isnan(vector[axis]) ? 0 : std::clamp(vector[axis], -kMax, kMax);
    }
    return vector;
}

Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) dividend[axis] = divisor[axis] == 0 ? 0 : dividend[axis] / divisor[axis];
    // A tiny divisor can still overflow: 1e30 / 1e-30 becomes infinity, then the largest float.
    return Finite(dividend);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    Vec3 radians{};
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
    // Shifts negative angles into range: -90 becomes 270, while 30 becomes 390 and wraps back to
    // 30.
    return glm::mod(glm::degrees(radians) + 360.0F, 360.0F);
}

}  // namespace platform
