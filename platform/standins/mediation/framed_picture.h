#pragma once

#include "platform/rendering/material.h"
#include "platform/ui/ui_component.h"

namespace platform::standins {

/// Clips the picture of its node's `Image` to the rounded frame that is drawn into it, with a soft edge. The frame is
/// where it is at the picture's own size, so a picture that is zoomed in is cut off by the frame's corners and shows
/// no square corner or hard edge past it. The frame's line is drawn from the picture at its own size too: it stays
/// on the frame while the rest of the picture zooms. Where the frame lies on the screen goes with the picture's items.
class FramedPicture final : public UiComponent, private DrawInputs {
public:
    static void Describe(TypeBuilder<FramedPicture>& type);

    void Modify(UiState& state) const override;

private:
    void OnCreate() override;
    Material::Parameters For(const Material& material, const UiState& state) const override;

    /// The frame's outer edge, in from the picture's sides, in fractions of its width and of its height.
    Vec2 inset_{0};
    /// The frame's corner radius, in fractions of the picture's width.
    float radius_ = 0;
    /// The width of the frame's line, in fractions of the picture's width.
    float line_ = 0;
    MaterialPtr material_;
};

}  // namespace platform::standins
