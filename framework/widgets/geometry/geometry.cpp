/*
 * Answers small questions of plane and space geometry with functions that keep no state. The
 * circle tests build on each other: the segment test asks the ray test, which works with the
 * direction that Ray2D normalizes in its constructor.
 */
#include "framework/widgets/geometry/geometry.h"

#include <cmath>

namespace KDX::Algorithm2D {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestDirection = 1e-5F;

}  // namespace

Ray2D::Ray2D(Vec2 from, Vec2 towards)
    : origin(from), direction(glm::length(towards) < kShortestDirection ? Vec2(0) : glm::normalize(towards)) {}

namespace Geometry {

PointOnCircle GetPointOnCircle(Vec3 centerOfCircle, float r, float pointCount, int pointIndex) {
    const float angle = kFullTurn / pointCount * static_cast<float>(pointIndex);
    const Vec2 outwards(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    return {Vec3(Vec2(centerOfCircle) + r * outwards, 0), angle};
}

Vec3 ReflectionOfLightWithNormal(Vec3 incidenceOfLinght, Vec3 normal) {
    return glm::reflect(incidenceOfLinght, normal);
}

Vec3 Rotation(Vec3 v, Vec3 rotation) {
    return FromEuler(rotation) * v;
}

bool IsCross(Vec3 p0, float r0, Vec3 p1, float r1) {
    return glm::distance(p0, p1) <= r0 + r1;
}

std::optional<Crossing> Ray2DIntersectCircle(const Ray2D& ray, Vec2 circleCenter, float radius) {
    const Vec2 toCenter = circleCenter - ray.origin;
    const float nearest = glm::dot(ray.direction, toCenter);
    // Half the chord, squared. From (0, 0) along x to a circle at (5, 3) of radius 5, nearest is 5
    // and this is 25 - 34 + 25 = 16, so the points lie at x 1 and 9.
    const float discriminant = radius * radius - glm::dot(toCenter, toCenter) + nearest * nearest;
    if (discriminant < 0) return std::nullopt;

    const float halfChord = std::sqrt(discriminant);
    // The entry would lie behind the origin: the ray starts inside the circle or points away from
    // it.
    if (nearest < halfChord) return std::nullopt;
    return Crossing{ray.origin + ray.direction * (nearest - halfChord),
                    ray.origin + ray.direction * (nearest + halfChord)};
}

std::optional<Crossing> Ray2DIntersectCircle(Vec2 origin, Vec2 direction, Vec2 circleCenter, float radius) {
    return Ray2DIntersectCircle(Ray2D(origin, direction), circleCenter, radius);
}

SegmentCrossing LineSegmentIntersectCircle(Vec2 lineStart, Vec2 lineEnd, Vec2 circleCenter, float radius) {
    const auto crossing = Ray2DIntersectCircle(lineStart, lineEnd - lineStart, circleCenter, radius);
    if (!crossing) return {};

    SegmentCrossing result{*crossing};
    for (const Vec2 point : {crossing->intersection1, crossing->intersection2}) {
        // Both points lie ahead of the start, so comparing distances is enough. In the example
        // above, a segment that ends at (6, 0) reaches the point at x 1 but not the one at 9.
        if (glm::distance(lineStart, point) <= glm::distance(lineStart, lineEnd)) ++result.count;
    }
    return result;
}

}  // namespace Geometry
}  // namespace KDX::Algorithm2D
