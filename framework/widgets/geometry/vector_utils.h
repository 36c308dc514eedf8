#pragma once

#include "framework/prelude.h"
#include "platform/base/math.h"

namespace KDX::VectorUtils {

/// Within the rectangle whose lowest corner is (x, y).
Vec2 RandomV2XY(float x, float y, int w, int h);
Vec3 RandomV3XY(float x, float y, int w, int h, float z = 0);
Vec2 RandomV2(const Rect& rect);
Vec3 RandomV3XY(const Rect& rect, float z = 0);

/// In one of the four corners of the ring between the rectangles. Throws a `KDXException` unless both have an area
/// and the first contains the second.
Vec3 RandomV3XY(const Rect& maxRect, const Rect& minRect, float z = 0);

/// Each of x and y is drawn on its own.
Vec3 RandomV3XY(float xyMin, float xyMax, float z = 0);
/// One draw for both x and y.
Vec3 RandomV3XYSame(float xyMin, float xyMax, float z = 0);
Vec3 RandomV3Z(float zMin, float zMax);
Vec3 RandomV3XYZ(float xyzMin, float xyzMax);

/// Euler angles whose z is the vector's clockwise angle from the x axis, above 0 and up to 360, plus the offset.
Vec3 ToRataion(Vec3 vector, float offset = 0);

// Each multiplies one component.

inline Vec3 DotX(Vec3 v, float x) {
    return {v.x * x, v.y, v.z};
}

inline Vec3 DotY(Vec3 v, float y) {
    return {v.x, v.y * y, v.z};
}

inline Vec3 DotZ(Vec3 v, float z) {
    return {v.x, v.y, v.z * z};
}

}  // namespace KDX::VectorUtils
