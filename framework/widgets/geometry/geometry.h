#pragma once

#include <optional>

#include "framework/prelude.h"
#include "platform/base/math.h"

namespace KDX::Algorithm2D {

struct PointOnCircle {
    Vec3 point{};     ///< Its z is 0.
    float angle = 0;  ///< In degrees, anticlockwise from the x axis.
};

struct Ray2D {
    /// A direction that is too short to have one becomes zero.
    Ray2D(Vec2 from, Vec2 towards);

    Vec2 origin;
    Vec2 direction;  ///< Of unit length.
};

/// Where a ray enters a circle and where it leaves.
struct Crossing {
    Vec2 intersection1{};
    Vec2 intersection2{};
};

struct SegmentCrossing : Crossing {
    /// How many of the two points lie on the segment.
    int count = 0;
};

namespace Geometry {

/// One of `pointCount` points that are spread evenly around the circle.
PointOnCircle GetPointOnCircle(Vec3 centerOfCircle, float r, float pointCount, int pointIndex);

/// The normal must have unit length.
Vec3 ReflectionOfLightWithNormal(Vec3 incidenceOfLinght, Vec3 normal);

/// By Euler angles in degrees; see `FromEuler`.
Vec3 Rotation(Vec3 v, Vec3 rotation);

/// Whether two spheres touch or overlap.
bool IsCross(Vec3 p0, float r0, Vec3 p1, float r1);

/// None for a ray that misses, and for one that starts inside the circle.
std::optional<Crossing> Ray2DIntersectCircle(const Ray2D& ray, Vec2 circleCenter, float radius);
std::optional<Crossing> Ray2DIntersectCircle(Vec2 origin, Vec2 direction, Vec2 circleCenter, float radius);

/// The points are those of the ray from the segment's start through its end.
SegmentCrossing LineSegmentIntersectCircle(Vec2 lineStart, Vec2 lineEnd, Vec2 circleCenter, float radius);

}  // namespace Geometry
}  // namespace KDX::Algorithm2D
