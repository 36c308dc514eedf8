#pragma once

#include <functional>
#include <utility>

#include "platform/base/math.h"
#include "platform/motion/tween.h"

namespace platform {

class Node;

/// Exact at both ends, and free of overflow between huge values.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    return from * (1 - progress) + to * progress;
}

/// Moves a float, vector or colour from what `get()` says when the tween starts. `get` and `set` are only
/// called while `owner` lives, so they may capture a plain pointer to it.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Object& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return Tween(owner, seconds, [get = std::move(get), set = std::move(set), to]() -> Tween::Apply {
        return [set, from = T(get()), to](float progress) { set(Interpolate(from, to, progress)); };
    });
}

/// The same for a getter and a setter of `owner`: `TweenProperty(group, &Group::Alpha, &Group::SetAlpha, 0, 1)`.
template <class Owner, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Owner&>>>
Tween TweenProperty(Owner& owner, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return TweenValue(
        owner, [&owner, get] { return std::invoke(get, owner); },
        [&owner, set](const T& value) { std::invoke(set, owner, value); }, to, seconds);
}

enum class Turn {
    Shortest,     ///< To the given local angles, by the shorter way on each axis.
    ByWorldAxes,  ///< By the given angles, which may exceed a full turn, about the world's axes.
    ByLocalAxes,  ///< The same about the node's own axes.
};

Tween TweenAnchoredPosition(Node& node, Vec2 to, float seconds);
Tween TweenLocalPosition(Node& node, Vec3 to, float seconds);
Tween TweenWorldPosition(Node& node, Vec3 to, float seconds);
Tween TweenSizeDelta(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, Vec3 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenRotation(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

}  // namespace platform
