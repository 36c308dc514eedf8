#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// Confines drawing and hits, on its node and below, to the upright screen rectangle around the node.
class RectMask : public UiComponent {
public:
    static void Describe(TypeBuilder<RectMask>& type);

    void Modify(UiState& state) const override;
};

}  // namespace platform
