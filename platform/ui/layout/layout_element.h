#pragma once

#include <optional>

#include "platform/ui/ui_component.h"

namespace platform {

/// Overrides what its node asks of a layout group or a fitter. What is left unset comes from the other components.
class LayoutElement : public UiComponent {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    void OverrideSizeHint(Axis axis, SizeHint& hint) const override;
    bool IgnoresLayout() const override { return ignoreLayout; }

    // Templates and clips write these through reflection, which marks the change; code that writes one marks it
    // with `SceneChanges::Mark()`, or the layout does not see it.
    bool ignoreLayout = false;
    std::optional<float> minWidth;
    std::optional<float> minHeight;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    /// Caps the preferred length, so that a long text wraps or shrinks instead of growing on.
    std::optional<float> maxWidth;
    std::optional<float> maxHeight;
    std::optional<float> flexibleWidth;
    std::optional<float> flexibleHeight;
};

}  // namespace platform
