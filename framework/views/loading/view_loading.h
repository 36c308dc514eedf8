#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/view/view_utils.h"
#include "platform/reflection/reflect.h"

/// Loading views through the container's `IPlayerLoader`. A name is a path below `AppSetting::UIViewsViewsRoot`, with
/// its extension; an empty one means the template that the class names (see `kTemplateNameText`).
namespace KDX::ViewUtils {

std::string GetViewFullPath(const Type& type, std::string_view viewName);

/// What a view's node is called: its template's file name without the extension.
std::string NodeNameOf(std::string_view templatePath);

// What the templates below stand on.
IView* LoadView(const Type& type, std::string_view name, bool dontInstance);
Task<Handle<IView>> LoadViewAsync(const Type& type, std::string name, bool dontInstance);
IView* LoadWindow(const Type& type, bool dontInstance, std::optional<std::string> name);
Task<> AddOrLog(Handle<IView> parent, const Type& type, std::string viewUIPath);

template <class T>
std::string GetViewFullPath(std::string_view viewName = {}) {
    return GetViewFullPath(TypeOf<T>(), viewName);
}

template <class T>
std::string GetWindowResName(std::optional<std::string> name = std::nullopt) {
    return name.value_or(GetWindowResName(TypeOf<T>()));
}

/// Builds the template as a root; throws a `KDXEngineException` when that yields no `T`.
/// With `dontInstance` the template is only read, and the result is null.
template <class T>
Handle<T> LoadView(std::string_view name = {}, bool dontInstance = false) {
    return dynamic_cast<T*>(LoadView(TypeOf<T>(), name, dontInstance));
}

template <class T>
Task<Handle<T>> LoadViewAsync(std::string name = {}, bool dontInstance = false) {
    const Handle<IView> view = co_await LoadViewAsync(TypeOf<T>(), std::move(name), dontInstance);
    co_return dynamic_cast<T*>(view.Get());
}

/// `LoadView` of the window's template. The node is called "[ Win ]" and the class's name.
template <class T>
Handle<T> LoadWindow(bool dontInstance = false, std::optional<std::string> name = std::nullopt) {
    return dynamic_cast<T*>(LoadWindow(TypeOf<T>(), dontInstance, std::move(name)));
}

/// Loads a view and puts it under the parent.
template <class T>
Handle<T> AddChildSync(IView* parent, std::string_view viewUIPath) {
    const Handle<T> view = LoadView<T>(viewUIPath);
    AddChildSync(parent, view);
    return view;
}

/// The same without blocking; a failed load fails the task. It waits for the parent to be alive. When the parent
/// expires first, the view is destroyed and the result is null.
Task<Handle<IView>> AddAsync(Handle<IView> parent, std::string templateName);

/// As above, for a caller that does not wait: a failed load is logged.
template <class T>
Task<> AddAsync(Handle<IView> parent, std::string viewUIPath) {
    return AddOrLog(std::move(parent), TypeOf<T>(), std::move(viewUIPath));
}

}  // namespace KDX::ViewUtils
