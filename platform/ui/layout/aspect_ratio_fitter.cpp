/*
 * Sizes a node to a ratio of width to height, from one of its own sides or from its parent.
 * `ApplyLayout` ignores the axis and does its full work in both passes.
 */
#include "platform/ui/layout/aspect_ratio_fitter.h"

#include <algorithm>

#include "platform/reflection/reflect.h"

namespace platform {

std::vector<std::string_view> EnumNames(AspectMode /*unused*/) {
    return {"widthControlsHeight", "heightControlsWidth", "fitInParent", "envelopeParent"};
}

REFLECT(AspectRatioFitter) {
    type.Base<UiComponent>();
    type.Field("mode", &AspectRatioFitter::mode_);
    type.Field("ratio", &AspectRatioFitter::ratio_);
}

void AspectRatioFitter::ApplyLayout(Axis /*axis*/) {
    if (ratio_ <= 0) return;

    Node& node = GetNode();
    if (mode_ == AspectMode::WidthControlsHeight) {
        node.SetSize(Axis::Vertical, node.Size().x / ratio_);
    } else if (mode_ == AspectMode::HeightControlsWidth) {
        node.SetSize(Axis::Horizontal, node.Size().y * ratio_);
    } else {
        node.FillParent();
        // Both components are candidate widths. A filled size of 300 by 100 at ratio 2 gives 300
        // and 200: fitting takes 200 by 100, enveloping 300 by 150.
        const Vec2 widths = node.Size() * Vec2(1, ratio_);
        const float width =
            mode_ == AspectMode::FitInParent ? std::min(widths.x, widths.y) : std::max(widths.x, widths.y);
        node.SetSize({width, width / ratio_});
    }
}

}  // namespace platform
