#pragma once

#include "platform/scene/node.h"
#include "platform/ui/ui_state.h"

namespace platform {

/// What a node would like its length along one axis to be.
struct SizeHint {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its weight when spare room is shared out.
};

/// What a component does in the layout pass.
enum class LayoutRole { None, SizesSelf, ArrangesChildren };

/// A component that takes part in drawing, hit tests or layout while it is active and enabled.
/// These calls come in the middle of a walk over the scene: they must not add, move or destroy nodes. The walk that
/// draws writes nothing to the scene either: what it finds on the way is passed on in the `UiState`.
class UiComponent : public Component {
public:
    static void Describe(TypeBuilder<UiComponent>& type);

    UiComponent* AsUiComponent() final { return this; }

    /// Changes what the node's graphics and all nodes below it inherit.
    virtual void Modify(UiState& /*state*/) const {}
    /// Takes the place of `Modify` for a component that is disabled.
    virtual void ModifyWhileDisabled(UiState& /*state*/) const {}

    /// Whether `Draw` and `IsHit` are to be called.
    virtual bool IsVisual() const { return false; }
    virtual void Draw(DrawList& /*list*/, const UiState& /*state*/) {}
    virtual bool IsHit(Vec2 /*localPoint*/, const Rect& /*rect*/) const { return false; }

    virtual LayoutRole GetLayoutRole() const { return LayoutRole::None; }
    /// Every frame, parents first: all widths, then all heights.
    virtual void ApplyLayout(Axis /*axis*/) {}

    /// Of several components on one node, the largest wishes count.
    virtual SizeHint GetSizeHint(Axis /*axis*/) { return {}; }
    /// Has the last word on the node's wishes.
    virtual void OverrideSizeHint(Axis /*axis*/, SizeHint& /*hint*/) const {}
    /// True keeps the parent's layout group off the node.
    virtual bool IgnoresLayout() const { return false; }
};

/// Calls `visit` with each of the node's UI components that is enabled.
template <class Visit>
void ForEachUiComponent(const Node& node, Visit visit) {
    for (const auto& component : node.Components()) {
        UiComponent* const ui = component->AsUiComponent();
        if (ui && ui->IsEnabled()) visit(*ui);
    }
}

}  // namespace platform
