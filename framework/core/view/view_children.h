#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "framework/core/view/view_interface.h"
#include "platform/reflection/reflect.h"

/// Finding a view's children by name.
namespace KDX::ViewUtils {

/// Nodes to search in place of the parent's whole tree, for a caller that looks up many names.
using Candidates = std::optional<std::span<Node* const>>;

/// The view on the node of that name: a direct child, or else the first one depth first, hidden or not.
/// "__Panel__Title" is the path Panel/Title; only a miss of that form is logged, and only with `tipsError`.
///
/// The node found, and each node on the way to it, gets a `CanvasView` when it has no view.
IView* GetChild(IView* parentView, std::string_view name, bool tipsError = true, Candidates childrenComs = {});

inline IView* FindChild(IView* parentView, std::string_view name, bool tipsError, Candidates childrenComs = {}) {
    return GetChild(parentView, name, tipsError, childrenComs);
}

/// The child's component of that type, or else its first view. Null when that component is not a view.
IView* GetChild(IView* parentView, std::string_view name, const Type& type, bool tipsError = true);

/// As above, but every miss throws a `KDXEngineException`.
IView& GetChildNotNull(IView* parentView, std::string_view name, const Type& type, bool tipsError = true);

/// The child's component of that type, view or not. A miss throws a `KDXEngineException`.
Component& GetChildComponent(IView* parentView, std::string_view name, const Type& type, bool tipsError = true);

template <class T>
T& GetChildNotNull(IView* parentView, std::string_view name, bool tipsError = true) {
    return dynamic_cast<T&>(GetChildComponent(parentView, name, TypeOf<T>(), tipsError));
}

/// Fills each described field that is a `Handle` to a view with the child of the field's name, and a field
/// named "_this" with the component on the view's own node. Failures are logged and passed over.
void InitViewProperty(IView& view);
/// Only the fields of `type` and its bases.
void InitViewProperty(IView& view, const Type& type);

}  // namespace KDX::ViewUtils
