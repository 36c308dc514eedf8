#pragma once

#include "platform/base/event.h"
#include "platform/ui/controls/control.h"

namespace platform {

/// A value in a range, which grows to the right or upwards. It stretches a fill and moves a handle, each along its
/// own parent, by their anchors; either may be missing.
class Slider : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider();

    /// Within the range, and rounded if the slider takes whole numbers only.
    float Value() const { return Constrain(value_); }
    /// A change raises `onValueChanged`.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { AssignAndMark(value_, Constrain(value)); }

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float min, float max);

    /// From 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    LayoutRole GetLayoutRole() const override { return LayoutRole::ArrangesChildren; }
    void ApplyLayout(Axis axis) override;

    Event<float> onValueChanged;

private:
    float Constrain(float value) const;
    Axis Direction() const { return vertical_ ? Axis::Vertical : Axis::Horizontal; }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    bool vertical_ = false;
    Handle<Node> fill_;
    Handle<Node> handle_;
};

}  // namespace platform
