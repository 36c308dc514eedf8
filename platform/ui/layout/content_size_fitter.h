#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// Gives its node the size that the node's text, image or layout group prefers. It grows about its pivot.
class ContentSizeFitter : public UiComponent {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? horizontal_ : vertical_; }
    void SetFits(Axis axis, bool fits) { AssignAndMark(axis == Axis::Horizontal ? horizontal_ : vertical_, fits); }

    LayoutRole GetLayoutRole() const override { return LayoutRole::SizesSelf; }
    void ApplyLayout(Axis axis) override;

private:
    bool horizontal_ = false;
    bool vertical_ = false;
};

}  // namespace platform
