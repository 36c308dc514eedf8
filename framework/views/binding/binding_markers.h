#pragma once

#include "framework/core/view/view_markers.h"

namespace KDX {

/// On view data: none of it is bound to nodes. On a member: that member is not.
struct DontAutoBindToUIAttribute : Marker {};

/// On a member of view data: a missing node is not reported.
/// @deprecated Each repaint still searches for the node; rather decide with `DontAutoBindToUIAttribute`.
struct OptionalBindToUIAttribute : Marker {};

/// On an event of view data: it reaches no method of the view.
struct DisibleDataEventAttribute : Marker {};

/// On a view's method: it is wired to no widget, and still hides a base's method of its name.
struct DisableUIEventAttribute : Marker {};

/// On a view's method: a missing node or widget is not reported.
/// @deprecated The whole tree is still searched; give a handler that is not needed `DisableUIEventAttribute`.
struct OptionUIEventAttribute : Marker {};

}  // namespace KDX
