#pragma once

#include "platform/base/event.h"
#include "platform/ui/controls/control.h"

namespace platform {

/// A handle that covers a part of its parent and can be dragged along it. Leave the handle no size of its own that way.
class Scrollbar : public Control, public DragHandler {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    Scrollbar();

    /// 0 at the left or bottom end, 1 at the other.
    float Value() const { return value_; }
    /// A change raises `onValueChanged`.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { AssignAndMark(value_, Clamp01(value)); }

    /// The part of the track that the handle covers.
    float Size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    LayoutRole GetLayoutRole() const override { return LayoutRole::ArrangesChildren; }
    void ApplyLayout(Axis axis) override;

    Event<float> onValueChanged;

private:
    Axis Direction() const { return vertical_ ? Axis::Vertical : Axis::Horizontal; }
    float HandleStart() const { return value_ * (1 - size_); }

    Handle<Node> handle_;
    bool vertical_ = true;
    float value_ = 1;
    float size_ = 1;
    float grip_ = 0;  // From the handle's start to the pointer, in fractions of the track.
};

}  // namespace platform
