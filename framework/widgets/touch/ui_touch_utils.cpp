/*
 * Carries a view through a drag and reports the steps to its listeners. BeginDragHandler stores a
 * Drag under the view's instance id, DragHandler moves the view by it, and EndDragHandler or
 * CancelDragHandler removes it and may send the view back through RecoverPosition. Without a
 * stored record, the later steps move and report nothing.
 */
#include "framework/widgets/touch/ui_touch_utils.h"

#include <map>

#include "platform/host/services.h"
#include "platform/motion/tweens.h"
#include "platform/time/frame_clock.h"

namespace KDX::UITouchUtils {
namespace {

/// What is remembered of a view from the beginning of its drag.
struct Drag {
    bool IsParentChanged(const Node* parent) const { return parent != BeforParent; }

    Vec3 DragOffset{0};
    bool IsDaging = false;
    TouchHandleType TouchPriorityType = TouchHandleType::None;
    int SiblingIndex = 0;
    Vec3 BeforLocalPosition{0};
    Handle<Node> BeforParent;
};

struct Drags : std::map<std::uint64_t, Drag> {};

bool Allows(TouchHandleType allowed, TouchHandleType wanted) {
    // The values are bit flags: All (3) and H (1) share bit 1, while V (2) and H share none.
    return (static_cast<unsigned>(allowed) & static_cast<unsigned>(wanted)) != 0;
}

bool Report(IView& view, std::string_view eventName, const PointerEvent& event) {
    // The view is passed twice: first as the object whose field is looked up, then as the
    // listeners' argument.
    return Invork<IView&, const PointerEvent&>(view, eventName, view, event);
}

std::optional<Drag> TakeDrag(const IView& view) {
    // Removes the record while reading it, so a second end or cancel of the same drag finds none.
    const auto entry = PerRun<Drags>().extract(view.InstanceId());
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

void RecoverPosition(Node& node, const Drag& drag, const Recovery& recovery) {
    // The stored position is relative to the old parent and would mean another place under a new
    // one.
    if (drag.IsParentChanged(node.Parent())) return;

    // Copies `recovery`, because the callers' default argument is a temporary that is gone before
    // a flight ends.
    const auto arrive = [&node, index = drag.SiblingIndex, recovery] {
        if (recovery.resetSiblingIndex) node.SetSiblingIndex(index);
        if (recovery.onMove) recovery.onMove(1);
    };
    if (recovery.duration <= 0) {
        node.SetLocalPosition(drag.BeforLocalPosition);
        arrive();
        return;
    }

    const Tween flight = TweenLocalPosition(node, drag.BeforLocalPosition, recovery.duration).SetEase(recovery.ease);
    if (!recovery.resetSiblingIndex) return;
    flight.OnComplete(arrive);
    if (!recovery.onMove) return;
    flight.OnUpdate([recovery, start = Time().Now()] {
        // At 0.2 into a duration of 0.5 this reports 0.4. The clamp holds a late frame at 1.
        recovery.onMove(Clamp01(static_cast<float>(Time().Now() - start) / recovery.duration));
    });
}

}  // namespace

std::optional<Vec3> IsPointerIn(const Node& rect, const PointerEvent& event) {
    constexpr float kEdgeOn = 1e-6F;
    const Vec3 normal = rect.WorldRotation() * Vec3(0, 0, 1);
    // An edge-on plane has a normal.z near 0, which is the divisor below.
    if (std::abs(normal.z) < kEdgeOn) return std::nullopt;

    const Vec3 onScreen{event.position, 0};
    // Screen x and y serve as world x and y, and only z is solved for. An unturned node at z 5 has
    // the normal (0, 0, 1), so the point gets z 5.
    return onScreen + Vec3(0, 0, glm::dot(rect.WorldPosition() - onScreen, normal) / normal.z);
}

bool BeginDragHandler(IView& view, const PointerEvent& event) {
    Drag& drag = PerRun<Drags>()[view.InstanceId()];
    const std::optional<Vec3> point = IsPointerIn(view, event);
    if (!point) return false;

    const Node& node = view.Transform();
    // The first movement sets the axis bits: a delta of (3, 0) gives H, (0, 5) gives V, (3, -2)
    // gives All, and (0, 0) gives None, which refuses a drag along a single axis.
    drag = {
        .DragOffset = node.WorldPosition() - *point,
        .TouchPriorityType = static_cast<TouchHandleType>((event.delta.x != 0 ? 1 : 0) + (event.delta.y != 0 ? 2 : 0)),
        .SiblingIndex = node.SiblingIndex(),
        .BeforLocalPosition = node.LocalPosition(),
        .BeforParent = node.Parent()};
    return Report(view, "OnBeginDragEvent", event);
}

bool DragHandler(IView& view, const PointerEvent& event, TouchHandleType handleType) {
    const auto entry = PerRun<Drags>().find(view.InstanceId());
    const std::optional<Vec3> point = IsPointerIn(view, event);
    if (entry == PerRun<Drags>().end() || !point) return false;

    Drag& drag = entry->second;
    drag.IsDaging = true;
    // All skips the axis test, so such a drag moves the view whatever its first movement was.
    if (handleType != TouchHandleType::All && !Allows(drag.TouchPriorityType, handleType)) return false;

    Node& node = view.Transform();
    const Vec3 before = node.LocalPosition();
    // Setting the world position and reading back the local one converts the point into the
    // parent's space. The axis that is not allowed then gets its old value: with H, (10, 20)
    // dragged to (35, 28) ends at (35, 20).
    node.SetWorldPosition(*point + drag.DragOffset);
    Vec3 target = node.LocalPosition();
    if (!Allows(handleType, TouchHandleType::H)) target.x = before.x;
    if (!Allows(handleType, TouchHandleType::V)) target.y = before.y;
    node.SetLocalPosition(target);
    return Invork<IView&, const PointerEvent&, TouchHandleType>(view, "OnDragEvent", view, event, handleType);
}

bool EndDragHandler(IView& view, const PointerEvent& event, bool isDrageSuccess, const Recovery& recovery) {
    const std::optional<Drag> drag = TakeDrag(view);
    if (!drag || !IsPointerIn(view, event)) return false;

    // Runs before the report, so with a duration of 0 listeners already find the view back in
    // place.
    if (!isDrageSuccess) RecoverPosition(view.Transform(), *drag, recovery);
    return Report(view, "OnEndDragEvent", event);
}

void CancelDragHandler(IView& view, const PointerEvent& event, const Recovery& recovery) {
    const std::optional<Drag> drag = TakeDrag(view);
    if (!drag) return;

    RecoverPosition(view.Transform(), *drag, recovery);
    Report(view, "OnCancelDragEvent", event);
}

bool ClickHandler(IView& view, const PointerEvent& event) {
    if (!IsPointerIn(view, event)) return false;
    Report(view, "OnClickEvent", event);
    return true;
}

}  // namespace KDX::UITouchUtils
