/*
 * Draws random points from the host's generator, within a rectangle, a range or the margin between
 * two rectangles, and turns a vector into a rotation about z.
 */
#include "framework/widgets/geometry/vector_utils.h"

#include <cmath>

#include "framework/core/log/log.h"
#include "platform/base/random.h"
#include "platform/host/services.h"

namespace KDX::VectorUtils {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestVector = 1e-15F;

/// On one side of the inner rectangle or the other, with an even chance.
float RandomInMargin(const Rect& outer, const Rect& inner, int axis) {
    const bool isUpper = Rng().Next(2) == 1;
    return isUpper ? Rng().Range(inner.Max()[axis], outer.Max()[axis])
                   : Rng().Range(outer.Min()[axis], inner.Min()[axis]);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min(), inner.Min())) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

}  // namespace

Vec2 RandomV2XY(float x, float y, int w, int h) {
    return RandomV2({x, y, static_cast<float>(w), static_cast<float>(h)});
}

Vec3 RandomV3XY(float x, float y, int w, int h, float z) {
    return {RandomV2XY(x, y, w, h), z};
}

Vec2 RandomV2(const Rect& rect) {
    return {Rng().Range(rect.x, rect.Max().x), Rng().Range(rect.y, rect.Max().y)};
}

Vec3 RandomV3XY(const Rect& rect, float z) {
    return {RandomV2(rect), z};
}

Vec3 RandomV3XY(const Rect& maxRect, const Rect& minRect, float z) {
    Log::Assert(!maxRect.IsEmpty() && !minRect.IsEmpty(), "rect 的with 和height 必须为正数");
    Log::Assert(Encloses(maxRect, minRect), "MaxRect不完全包含minRect");
    // Each axis picks its side on its own, so the point is beyond the inner rectangle on both axes
    // at once. With 0 to 10 around 4 to 6, x and y each fall in 0 to 4 or 6 to 10, which leaves
    // the four corners.
    return {RandomInMargin(maxRect, minRect, 0), RandomInMargin(maxRect, minRect, 1), z};
}

Vec3 RandomV3XY(float xyMin, float xyMax, float z) {
    return {Rng().Range(xyMin, xyMax), Rng().Range(xyMin, xyMax), z};
}

Vec3 RandomV3XYSame(float xyMin, float xyMax, float z) {
    // One draw fills both x and y.
    return {Vec2(Rng().Range(xyMin, xyMax)), z};
}

Vec3 RandomV3Z(float zMin, float zMax) {
    return {0, 0, Rng().Range(zMin, zMax)};
}

Vec3 RandomV3XYZ(float xyzMin, float xyzMax) {
    return RandomV3XY(xyzMin, xyzMax, Rng().Range(xyzMin, xyzMax));
}

Vec3 ToRataion(Vec3 vector, float offset) {
    const float length = glm::length(vector);
    // Rounding can push the quotient just past 1, where acos has no value, hence the clamp. A zero
    // vector counts as angle 0.
    const float angle =
        length < kShortestVector ? 0 : glm::degrees(std::acos(std::clamp(vector.x / length, -1.0F, 1.0F)));
    // Clockwise from the x axis: without an offset, (0, 1) gives 270, (0, -1) gives 90 and (1, 0)
    // gives 360 rather than 0.
    return {0, 0, (vector.y >= 0 ? kFullTurn - angle : angle) + offset};
}

}  // namespace KDX::VectorUtils
