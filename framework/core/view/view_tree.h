#pragma once

#include <optional>
#include <vector>

#include "framework/core/view/view_interface.h"
#include "platform/tasks/task.h"

/// Parenting, adding, cloning and removing views. A missing view makes an operation do nothing.
namespace KDX::ViewUtils {

/// The first view on the parent node; unlike a child lookup, this adds none.
IView* GetParent(const IView* view);

/// Without a parent the node becomes a root.
void SetParent(IView* view, IView* parent, bool worldPositionStays = false);

/// False unless both are alive.
bool AddChildSync(IView* parent, IView* view);

/// Tries `AddChildSync` now and then once a frame, until it succeeds or either view has expired.
Task<> AddAsync(Handle<IView> parent, Handle<IView> view, std::optional<int> siblingIndex = std::nullopt);

/// Takes the view out of the parent's tree. Returns it, unless it was destroyed or is not in that tree.
IView* RemoveChild(IView* parentView, IView* view, bool autoDestroy = true);

/// Destroys the direct children, or makes roots of them.
void RemoveAllChild(IView* parentView, bool autoDestroy = true);

/// Expires the view and destroys its node.
void Destroy(IView* view);

/// A copy of the node as its last sibling. With `worldPositionStays` or without, it lies on the original.
template <std::derived_from<IView> T>
T* CloneTo(T* origin, bool /*worldPositionStays*/ = false) {
    if (!origin) return nullptr;
    const Node& node = origin->Transform();
    return node.Clone(node.Parent()).template GetComponent<T>();
}

template <class T>
T* CloneTo(const Handle<T>& origin, bool worldPositionStays = false) {
    return CloneTo(origin.Get(), worldPositionStays);
}

template <class T>
T* GetComponent(const IView* view) {
    return view ? view->Transform().GetComponent<T>() : nullptr;
}

/// On the view's own node first, then below it.
template <class T>
std::vector<T*> GetComponentsInChildren(const IView* view, bool includeInactive = false) {
    if (!view) return {};
    return view->Transform().GetComponentsInChildren<T>(includeInactive ? Search::IncludeInactive : Search::ActiveOnly);
}

}  // namespace KDX::ViewUtils
