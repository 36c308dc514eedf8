/*
 * Turns pointer events into a moved or scaled node. OnPointerDown decides between drag and pinch
 * and stores the starting values that OnBeginDrag, OnDrag and OnPointerUp work from. OnStart has
 * to run before them, as it fetches the canvas group and its normal alpha.
 */
#include "framework/widgets/touch/touch_zoom_drag.h"

#include "framework/views/application.h"
#include "platform/input/event_system.h"
#include "platform/reflection/reflect.h"

namespace KDX {
namespace {

/// None unless exactly two fingers are down. In the editor, Alt puts the second one in the screen's corner.
std::optional<float> PinchDistance() {
    if (Application::IsEditor() && Input().IsKeyHeld(platform::input::KeyCode::LeftAlt)) {
        return glm::length(Input().PointerPosition());
    }
    const std::vector<Touch> touches = Input().Touches();
    if (touches.size() != 2) return std::nullopt;
    return glm::distance(touches[0].position, touches[1].position);
}

}  // namespace

REFLECT(TouchZoomDrag) {
    type.Base<Component>();
    type.Field("Drag", &TouchZoomDrag::drag_);
    type.Field("DragAlpha", &TouchZoomDrag::dragAlpha_);
    type.Field("DragScaleFactor", &TouchZoomDrag::dragScaleFactor_);
    type.Field("Zoom", &TouchZoomDrag::zoom_);
    type.Field("MinScale", &TouchZoomDrag::minScale_);
    type.Field("MaxScale", &TouchZoomDrag::maxScale_);
}

void TouchZoomDrag::OnStart() {
    canvasGroup_ = &GetNode().GetOrAddComponent<CanvasGroup>();
    button_ = GetNode().GetComponent<Button>();
    rawScale_ = GetNode().LocalScale();
    initAlpha_ = canvasGroup_->Alpha();
}

void TouchZoomDrag::OnPointerDown(const PointerEvent& /*event*/) {
    const auto distance = PinchDistance();
    // A second finger's press clears the flag again, so a drag turns into a pinch.
    isDrag_ = !distance && Input().Touches().size() == 1;
    if (distance && zoom_) {
        initZoomScale_ = GetNode().LocalScale();
        initZoomDistance_ = *distance;
    }
    if (!IsDragging()) return;
    dragInitScale_ = GetNode().LocalScale();
    ShowHeld();
}

void TouchZoomDrag::OnPointerUp(const PointerEvent& /*event*/) {
    // A pinch has cleared isDrag_, so the scale it reached stays; only the held look of a drag is
    // undone.
    if (IsDragging()) GetNode().SetLocalScale(dragInitScale_);
    canvasGroup_->SetAlpha(initAlpha_);
}

void TouchZoomDrag::OnBeginDrag(const PointerEvent& event) {
    if (!IsDragging()) return;
    // Keeps the grabbed spot under the finger: node at 100 and finger at 90 give 10, so a finger
    // at 120 puts the node at 130.
    offset_ = Vec2(GetNode().LocalPosition()) - InParent(event.position);
    SuspendButton();
}

void TouchZoomDrag::OnDrag(const PointerEvent& event) {
    if (IsDragging()) {
        GetNode().SetLocalPosition({InParent(event.position) + offset_, 0});
        ShowHeld();
    } else if (!isDrag_ && zoom_ && PinchDistance()) {
        Pinch();
    } else {
        return;
    }
    SuspendButton();
}

void TouchZoomDrag::OnEndDrag(const PointerEvent& /*event*/) {
    // Emptying buttonEnable_ lets the next drag record the button's state afresh.
    const auto wasEnabled = std::exchange(buttonEnable_, std::nullopt);
    if (button_ && wasEnabled) button_->SetEnabled(*wasEnabled);
}

void TouchZoomDrag::ShowHeld() const {
    GetNode().SetLocalScale(dragInitScale_ * dragScaleFactor_);
    canvasGroup_->SetAlpha(dragAlpha_);
}

void TouchZoomDrag::Pinch() const {
    // The starting distance is the divisor below.
    if (initZoomDistance_ == 0) return;
    // Scale 1 at distance 200 becomes 1.05 at 210; at 300 it would be 1.5, which the default
    // limits cut to 1.1.
    const float scale = initZoomScale_.x * PinchDistance().value_or(0) / initZoomDistance_;
    GetNode().SetLocalScale(Vec3(glm::clamp(scale, minScale_, maxScale_)));
}

void TouchZoomDrag::SuspendButton() {
    // OnDrag calls this at each move. Without the second test, a later call would record the
    // button as disabled and OnEndDrag would leave it off.
    if (!button_ || buttonEnable_) return;
    buttonEnable_ = button_->IsEnabled();
    button_->SetEnabled(false);
}

}  // namespace KDX
