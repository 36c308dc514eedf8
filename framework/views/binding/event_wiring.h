#pragma once

#include <string_view>
#include <vector>

#include "framework/core/view/view_interface.h"
#include "framework/views/binding/binding_markers.h"
#include "platform/tasks/task.h"

/// Wiring a view's described methods to its widgets by name: "Close_ClickHandler" handles the button on the node
/// "Close". "OnClickHandler" and "OnToggleValueChangedHandler" handle the view's own node.
namespace KDX::ViewUtils {

inline constexpr std::string_view HandlerSuffix = "Handler";

/// No argument. A node without a button is given one.
inline constexpr std::string_view UIButtonClickEventHandlerSuffix = "_ClickHandler";

// These handlers also hear the present state while they are wired: a float, a text, a flag, a `TabData`.
inline constexpr std::string_view UISliderHandlerSuffix = "_SliderValueChangedHandler";
inline constexpr std::string_view UIInputFieldSuffix = "_InputFieldTextChangedHandler";
inline constexpr std::string_view UIToggleHandlerSuffix = "_ToggleValueChangedHandler";
inline constexpr std::string_view UITabContrllerSelectedChanged = "_TabSelectChangedEventHandler";

// These hear changes only: an index, a date.
inline constexpr std::string_view UIRadioSelectedChangedSuffix = "_RadioSelectedChangedHandler";
inline constexpr std::string_view UICalendarHandlerSuffix = "_CalendarSelectedDayHandler";

/// Recognised only to be refused.
inline constexpr std::string_view UIScrollViewItemToggleValueChangedSuffix = "_ScrollViewItemToggleValueChangedHandler";

struct HandlerMethod {
    const Method* method = nullptr;
    bool enabled = true;
};

inline bool EndWith_Fast(std::string_view source, std::string_view tag) {
    return source.ends_with(tag);
}

/// The class's own handlers first, then the inherited ones that they do not hide.
std::vector<HandlerMethod> ReadMethods(const Type& type);
/// The same on a worker. It ends on the main thread, never inside this call.
Task<std::vector<HandlerMethod>> ReadMethodsAsync(const Type& type);

/// Wires every handler, for as long as the view lives; a second call wires each again. Missing nodes are logged and
/// passed over. A handler whose parameters do not fit ends the wiring with an exception.
Task<> RegisterUIEventsAsync(Handle<IView> view);

}  // namespace KDX::ViewUtils
