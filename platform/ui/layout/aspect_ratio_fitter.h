/*
 * Declares a component that sizes its own node by a ratio and a mode, whose setters mark the scene
 * as changed.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/ui_component.h"

namespace platform {

enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

std::vector<std::string_view> EnumNames(AspectMode);

/// Keeps its node's proportions.
class AspectRatioFitter : public UiComponent {
public:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    void SetMode(AspectMode mode) { AssignAndMark(mode_, mode); }
    /// Width over height.
    float Ratio() const { return ratio_; }
    void SetRatio(float ratio) { AssignAndMark(ratio_, ratio); }

    // Layout therefore runs it before components of the same node that arrange children, which
    // need the node's size.
    LayoutRole GetLayoutRole() const override { return LayoutRole::SizesSelf; }
    void ApplyLayout(Axis axis) override;

private:
    AspectMode mode_ = AspectMode::WidthControlsHeight;
    // At zero or below, the node's size is left alone.
    float ratio_ = 1;
};

}  // namespace platform
