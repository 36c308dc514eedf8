#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/view/view_interface.h"
#include "platform/input/pointer_event.h"
#include "platform/motion/ease.h"
#include "platform/scene/node.h"

namespace KDX {

enum class TouchHandleType : std::uint8_t { None = 0, H = 1, V = 2, All = 3 };

/// Listeners that answer. Describe one as a `Transient` field under the name that a handler reports to.
template <class... Args>
struct Delegates {
    std::vector<std::function<bool(Args...)>> list;
};

/// The type of "OnBeginDragEvent", "OnEndDragEvent", "OnCancelDragEvent" and "OnClickEvent".
using TouchDelegates = Delegates<IView&, const PointerEvent&>;
/// The type of "OnDragEvent".
using DragDelegates = Delegates<IView&, const PointerEvent&, TouchHandleType>;

/// How a view goes back to where its drag began.
struct Recovery {
    Ease ease = Ease::Linear;
    float duration = 0;
    bool resetSiblingIndex = true;
    /// Hears the progress, from 0 to 1. For a flight that takes time, only with `resetSiblingIndex`.
    std::function<void(float)> onMove;
};

/// A view that wants to be dragged forwards its pointer events to these handlers. They move it, and report each step
/// to its delegate field of a fixed name; their result is whether a listener answered true.
namespace UITouchUtils {

/// The point under the pointer in the node's plane, in world space; none when the node is turned edge-on.
std::optional<Vec3> IsPointerIn(const Node& rect, const PointerEvent& event);
inline std::optional<Vec3> IsPointerIn(const IView& view, const PointerEvent& event) {
    return IsPointerIn(view.Transform(), event);
}

/// Calls every listener in the object's field of that name, if it has one of type `Delegates<Args...>`.
template <class... Args>
bool Invork(const Object& object, std::string_view eventName, std::type_identity_t<Args>... arguments) {
    const Member* const field = object.GetType().FindMember(eventName);
    const Value delegates = field ? field->Get(object) : Value();
    if (!delegates.Is<Delegates<Args...>>()) return false;

    bool answered = false;
    for (const auto& listener : delegates.As<const Delegates<Args...>*>()->list) answered |= listener(arguments...);
    return answered;
}

bool BeginDragHandler(IView& view, const PointerEvent& event);
/// A drag along one axis needs a first movement along that axis.
bool DragHandler(IView& view, const PointerEvent& event, TouchHandleType handleType = TouchHandleType::All);
/// A drag that did not succeed goes back, unless the view has been given another parent.
bool EndDragHandler(IView& view, const PointerEvent& event, bool isDrageSuccess = true, const Recovery& recovery = {});
void CancelDragHandler(IView& view, const PointerEvent& event, const Recovery& recovery = {});
/// Its result is the pointer test's.
bool ClickHandler(IView& view, const PointerEvent& event);

}  // namespace UITouchUtils
}  // namespace KDX
