/*
 * Turns pointer events into a control's state, and that state into an animated press. The handlers
 * set isHeld_ and isHovered_, then RefreshState passes CurrentState to ShowState, which records
 * the state and drives depth_ with a tween. Modify reads both when drawing. Enabling and disabling
 * set the depth at once, without a tween.
 */
#include "platform/ui/controls/control.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/motion/tweens.h"
#include "platform/reflection/reflect.h"
#include "platform/ui/canvas/canvas_group.h"

namespace platform {
namespace {

constexpr float kPressSeconds = 0.06F;
constexpr float kReleaseSeconds = 0.22F;
/// A press starts this deep, so that the quickest tap shows too.
constexpr float kFirstDepth = 0.6F;

}  // namespace

REFLECT(Control) {
    type.Base<UiComponent, PointerDownHandler, PointerUpHandler, PointerEnterHandler, PointerExitHandler>();
    type.Property("interactable", &Control::IsInteractable, &Control::SetInteractable);
    type.Field("pressScale", &Control::pressScale_);
    type.Field("pressTint", &Control::pressTint_);
    type.Field("disabledTint", &Control::disabledTint_);
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) RefreshState();
}

bool Control::CanInteract() const {
    return IsActiveAndEnabled() && interactable_ && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    isHeld_ = CanInteract();
    // Set here too, so that the press shows even if no enter event came first.
    isHovered_ = true;
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    isHeld_ = false;
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    isHovered_ = true;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    isHovered_ = false;
    RefreshState();
}

void Control::Modify(UiState& state) const {
    // Hit tests see the control at rest, or a press near its edge would slip off.
    if (state.pass != UiPass::Draw) return;
    if (shownState_ == ControlState::Disabled) state.tint = state.tint * disabledTint_;
    if (depth_ == 0) return;

    const float scale = std::lerp(1.0F, pressScale_, depth_);
    // The shift keeps the centre in place while scaling: for a centre at x = 100 and a scale of
    // 0.95 it is 5, and 5 + 95 is 100 again.
    const Vec3 shift(state.rect.Center() * (1 - scale), 0);
    state.toScreen = glm::scale(glm::translate(state.toScreen, shift), Vec3(scale));
    // The release overshoots below 0, which the scale follows; the tint is clamped so that it
    // stops at white.
    state.tint = state.tint * Interpolate(kWhite, pressTint_, Clamp01(depth_));
}

void Control::OnEnable() {
    ShowState(CurrentState(), true);
}

void Control::OnDisable() {
    // Forgotten here, so that the control does not come back pressed or highlighted when it is
    // enabled again.
    isHeld_ = false;
    isHovered_ = false;
    ShowState(CurrentState(), true);
}

void Control::ShowState(ControlState state, bool instantly) {
    if (state != shownState_) SceneChanges::Mark();
    const bool wasPressed = std::exchange(shownState_, state) == ControlState::Pressed;
    const bool isPressed = state == ControlState::Pressed;
    // Going between two states that are not Pressed, such as Highlighted to Normal, leaves a
    // running release to finish.
    if (isPressed == wasPressed && !instantly) return;

    const float target = isPressed ? 1 : 0;
    // Stopped before depth_ is set, so that the old tween cannot write over the new value.
    depthTween_.Kill();
    if (instantly) {
        AssignAndMark(depth_, target);
        return;
    }
    // The max keeps a greater depth, as when a new press interrupts a release still at 0.8.
    if (isPressed) AssignAndMark(depth_, std::max(depth_, kFirstDepth));
    depthTween_ = TweenValue(
        *this, [this] { return depth_; }, [this](float depth) { AssignAndMark(depth_, depth); }, target,
        isPressed ? kPressSeconds : kReleaseSeconds);
    depthTween_.SetEase(isPressed ? Ease::OutQuad : Ease::OutBack).SetUnscaled();
}

// Sliding off a held control shows Normal and sliding back shows Pressed again, as isHeld_ lasts
// until the pointer is released or the control is disabled. A CanvasGroup that forbids interaction
// stops the hold in OnPointerDown, but does not make the control look disabled.
ControlState Control::CurrentState() const {
    if (!interactable_) return ControlState::Disabled;
    if (!isHovered_) return ControlState::Normal;
    return isHeld_ ? ControlState::Pressed : ControlState::Highlighted;
}

}  // namespace platform
