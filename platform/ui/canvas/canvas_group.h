#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// Fades, or takes out of use, its node and everything below it.
class CanvasGroup : public UiComponent {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether no group on or above the node forbids its controls to react.
    static bool AllowsInteraction(const Node& node);

    /// What is faded out is still hit.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { AssignAndMark(alpha_, Clamp01(alpha)); }

    /// With false, controls keep their look and catch the pointer, but do nothing.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { AssignAndMark(interactable_, interactable); }

    /// With false, the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { AssignAndMark(blocksRaycasts_, blocks); }

    void Modify(UiState& state) const override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace platform
