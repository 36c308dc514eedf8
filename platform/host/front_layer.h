#pragma once

#include <cstdint>
#include <utility>

#include "platform/host/services.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

namespace detail {
inline Node* ScreenOf(Node& node) {
    return &node;
}
inline Node* ScreenOf(Node* node) {
    return node;
}
inline Node* ScreenOf(const Component& component) {
    return &component.GetNode();
}
inline Node* ScreenOf(const Component* component) {
    return component ? &component->GetNode() : nullptr;
}
}  // namespace detail

/// Runs `make` in the front layer, and puts there the root node that it returns, or the root of the component that
/// it returns: a screen that takes the app's place, as another app's screen does on a phone. The app has one more
/// frame, in which it takes the jobs that were posted to it until then, and after that frame it is paused, as by a
/// minimised window, and its pause handlers run; meanwhile the screen goes on at the full rate, with its updates,
/// routines, tweens, clips, input and back key. Between the frames after the last such screen is destroyed the app
/// resumes. A minimised window stops the screen too, and it still adds up to one pause.
///
/// Only this puts a root in front: not the other roots that `make` happens to make, such as a service made on first
/// use, nor what the screen's own code makes later, nor what the app makes when the screen tells it something, which
/// the screen must do in the app's layer (`LayerScope`), as a phone hands the app what another app's screen tells it.
/// A node has its root's layer wherever it moves, and so have its updates, routines, waits, tweens and clips at each
/// step. The app's routines, and the tasks that their steps began, go on only once the app has resumed, even when
/// what they await is done by the screen: so the screen must not wait for them, nor for any other work of the paused
/// app's, before it closes, as it would never close. Throws when `make` returns nothing, or a node that is no root.
/// Such a node goes first if `make` made it, and so do the nodes above it that `make` made too, so that no tree made
/// for it is left as a root of the app's; a node that `make` did not make, such as one of the app's, stays.
template <class Make>
decltype(auto) InFrontLayer(Make&& make) {
    const LayerScope scope(Layer::Front);
    const std::uint64_t madeBefore = Node::MadeSoFar();
    decltype(auto) screen = std::forward<Make>(make)();
    CurrentScene().PutInFront(detail::ScreenOf(screen), madeBefore);
    return screen;
}

}  // namespace platform
