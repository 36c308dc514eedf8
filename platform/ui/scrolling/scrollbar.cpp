/*
 * Keeps a scrollbar's value and size as fractions and turns pointer positions into values. A press
 * records the grip, then runs the drag code, which subtracts it so that a grabbed handle does not
 * jump. Layout places the handle from the same two numbers.
 */
#include "platform/ui/scrolling/scrollbar.h"

#include <algorithm>

#include "platform/reflection/reflect.h"
#include "platform/ui/controls/track.h"

namespace platform {
namespace {

constexpr float kSmallestSize = 0.05F;

}  // namespace

REFLECT(Scrollbar) {
    type.Base<Control, DragHandler>();
    type.Field("handle", &Scrollbar::handle_);
    type.Field("vertical", &Scrollbar::vertical_);
    type.Property("value", &Scrollbar::Value, &Scrollbar::SetValue);
    type.Property("size", &Scrollbar::Size, &Scrollbar::SetSize);
    type.Event("onValueChanged", &Scrollbar::onValueChanged);
}

Scrollbar::Scrollbar() {
    SetPressScale(1);
}

void Scrollbar::SetValue(float value) {
    if (AssignAndMark(value_, Clamp01(value))) onValueChanged.Raise(value_);
}

void Scrollbar::SetSize(float size) {
    AssignAndMark(size_, std::clamp(size, kSmallestSize, 1.0F));
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!handle_) return;

    // A press beside the handle takes it by its middle.
    grip_ = TrackFraction(*handle_, Direction(), event.position) - HandleStart();
    if (grip_ < 0 || grip_ > size_) grip_ = size_ / 2;
    Scrollbar::OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // At size 1 the handle has no room to move, and the division below would be by zero.
    if (!handle_ || size_ >= 1 || !CanInteract()) return;
    // The handle's start travels only `1 - size_` of the track: with size 0.2, grip 0.1 and the
    // pointer at 0.5, the value is 0.4 / 0.8 = 0.5.
    SetValue((TrackFraction(*handle_, Direction(), event.position) - grip_) / (1 - size_));
}

void Scrollbar::ApplyLayout(Axis axis) {
    if (handle_ && axis == Direction()) SetTrackSpan(*handle_, axis, HandleStart(), HandleStart() + size_);
}

}  // namespace platform
