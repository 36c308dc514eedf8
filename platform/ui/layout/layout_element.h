#pragma once

#include <optional>

#include "platform/ui/ui_component.h"

namespace platform {

/// Overrides what its node asks of a layout group or a fitter. What is left unset, or set to none, comes from the
/// other components.
class LayoutElement : public UiComponent {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    void OverrideSizeHint(Axis axis, SizeHint& hint) const override;
    bool IgnoresLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { AssignAndMark(ignoreLayout_, ignore); }

    std::optional<float> Min(Axis axis) const { return Pick(axis, minWidth_, minHeight_); }
    void SetMin(Axis axis, std::optional<float> length) { AssignAndMark(Pick(axis, minWidth_, minHeight_), length); }

    std::optional<float> Preferred(Axis axis) const { return Pick(axis, preferredWidth_, preferredHeight_); }
    void SetPreferred(Axis axis, std::optional<float> length) {
        AssignAndMark(Pick(axis, preferredWidth_, preferredHeight_), length);
    }

    /// Caps the preferred length, so that a long text wraps or shrinks instead of growing on.
    std::optional<float> Max(Axis axis) const { return Pick(axis, maxWidth_, maxHeight_); }
    void SetMax(Axis axis, std::optional<float> length) { AssignAndMark(Pick(axis, maxWidth_, maxHeight_), length); }

    /// The node's weight when spare room is shared out.
    std::optional<float> Flexible(Axis axis) const { return Pick(axis, flexibleWidth_, flexibleHeight_); }
    void SetFlexible(Axis axis, std::optional<float> weight) {
        AssignAndMark(Pick(axis, flexibleWidth_, flexibleHeight_), weight);
    }

private:
    template <class T>
    static T& Pick(Axis axis, T& width, T& height) {
        return axis == Axis::Horizontal ? width : height;
    }

    bool ignoreLayout_ = false;
    std::optional<float> minWidth_;
    std::optional<float> minHeight_;
    std::optional<float> preferredWidth_;
    std::optional<float> preferredHeight_;
    std::optional<float> maxWidth_;
    std::optional<float> maxHeight_;
    std::optional<float> flexibleWidth_;
    std::optional<float> flexibleHeight_;
};

}  // namespace platform
