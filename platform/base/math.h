#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// GLM leaves these uninitialised unless asked: write `Vec2 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// An axis-aligned rectangle given by its lowest corner. Y grows upwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// The lower edges belong to the rectangle, the upper ones do not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    /// The smallest rectangle around both. An empty one adds nothing.
    Rect Union(const Rect& other) const {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Infinities become the largest floats and NaNs become zero.
Vec3 Finite(Vec3 vector);

/// Axis by axis; zero where the divisor is.
Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor);

/// The rotation by so many degrees about z, then x, then y. A positive z turns anticlockwise.
Quat FromEuler(Vec3 degrees);

/// The inverse of `FromEuler`, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

}  // namespace platform
