#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// A switch for the pointer: while this component is disabled, nothing on or below its node is hit.
/// A tree needs none in order to be hit.
class PointerRaycaster : public UiComponent {
public:
    static void Describe(TypeBuilder<PointerRaycaster>& type);

    /// A press has landed on `hit`, and this is the nearest raycaster on or above it. The handlers are looked for
    /// afterwards, so one added here gets the press.
    virtual void OnPressHit(Node& /*hit*/) {}

    void ModifyWhileDisabled(UiState& state) const override { state.hittable = false; }
};

}  // namespace platform
