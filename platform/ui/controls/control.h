#pragma once

#include "platform/input/handlers.h"
#include "platform/motion/tween.h"
#include "platform/ui/ui_component.h"

namespace platform {

enum class ControlState {
    Normal,
    Highlighted,  ///< Under the pointer.
    Pressed,
    Selected,  ///< Has the keyboard.
    Disabled,
};

/// What buttons, toggles, sliders and input fields share: they can be switched off, and they show a press by dipping
/// and darkening all that their node holds. That happens in drawing only; the node's own scale is never touched.
/// A control needs a raycast target on or below its node.
class Control : public UiComponent,
                public PointerDownHandler,
                public PointerUpHandler,
                public PointerEnterHandler,
                public PointerExitHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// The control's own flag. With false it looks disabled.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Whether it reacts now: it is active, enabled and interactable, and no group above it objects.
    bool CanInteract() const;

    /// The state whose look it has.
    ControlState ShownState() const { return shownState_; }

    void SetPressScale(float scale) { AssignAndMark(pressScale_, scale); }
    void SetPressTint(Color tint) { AssignAndMark(pressTint_, tint); }
    void SetDisabledTint(Color tint) { AssignAndMark(disabledTint_, tint); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void Modify(UiState& state) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Takes on a state's look. An override may pass on another state than the one asked for.
    virtual void ShowState(ControlState state, bool instantly);
    virtual ControlState CurrentState() const;
    void RefreshState() { ShowState(CurrentState(), !IsActiveAndEnabled()); }

private:
    bool interactable_ = true;
    float pressScale_ = 0.95F;
    Color pressTint_{0.86F, 0.86F, 0.86F, 1};
    Color disabledTint_ = kWhite.WithAlpha(0.35F);

    bool isHeld_ = false;
    bool isHovered_ = false;
    ControlState shownState_ = ControlState::Normal;
    float depth_ = 0;  // Of the press: 1 is all the way down, and it springs a little below 0.
    Tween depthTween_;
};

}  // namespace platform
