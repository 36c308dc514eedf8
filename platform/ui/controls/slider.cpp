/*
 * Keeps a number within a range and shows it by the anchors of its nodes. A press or a drag
 * becomes a fraction of the track, then a value, which `SetValue` limits, stores and announces;
 * `ApplyLayout` goes the other way, from value to anchors. Reflection writes the raw fields, so
 * the value is limited on reading as well as on writing.
 */
#include "platform/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/reflection/reflect.h"
#include "platform/ui/controls/track.h"

namespace platform {

REFLECT(Slider) {
    type.Base<Control, DragHandler>();
    type.Field("minValue", &Slider::minValue_);
    type.Field("maxValue", &Slider::maxValue_);
    type.Field("wholeNumbers", &Slider::wholeNumbers_);
    type.Field("value", &Slider::value_);
    type.Field("vertical", &Slider::vertical_);
    type.Field("fill", &Slider::fill_);
    type.Field("handle", &Slider::handle_);
    type.Event("onValueChanged", &Slider::onValueChanged);
}

Slider::Slider() {
    SetPressScale(1);
}

void Slider::SetValue(float value) {
    const float former = Value();
    SetValueWithoutNotify(value);
    if (value_ != former) onValueChanged.Raise(value_);
}

void Slider::SetRange(float min, float max) {
    // Settles the value under the old range first, so that a raw 20 under a maximum of 10 stays 10
    // when the range widens. Narrowing the maximum from 10 to 5 turns an 8 into 5 and raises the
    // event.
    value_ = Value();
    AssignAndMark(minValue_, min);
    AssignAndMark(maxValue_, max);
    if (const float former = std::exchange(value_, Value()); value_ != former) onValueChanged.Raise(value_);
}

float Slider::NormalizedValue() const {
    return maxValue_ > minValue_ ? (Value() - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(std::lerp(minValue_, maxValue_, fraction));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A press alone already brings the value to the pointer.
    Slider::OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Node* const rider = handle_ ? handle_ : fill_;
    if (rider && CanInteract()) SetNormalizedValue(TrackFraction(*rider, Direction(), event.position));
}

void Slider::ApplyLayout(Axis axis) {
    if (axis != Direction()) return;
    const float fraction = NormalizedValue();
    if (fill_) SetTrackSpan(*fill_, axis, 0, fraction);
    if (handle_) SetTrackSpan(*handle_, axis, fraction, fraction);
}

float Slider::Constrain(float value) const {
    // The lower limit is applied last and wins if the range is reversed; `NormalizedValue` is then
    // 0.
    return std::max(minValue_, std::min(wholeNumbers_ ? std::round(value) : value, maxValue_));
}

}  // namespace platform
