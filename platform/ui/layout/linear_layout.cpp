/*
 * Lines children up in a row or column, one axis per call. GetSizeHint and ApplyLayout both begin
 * with Measure, which pairs the items with size hints for that axis; Total then adds these up
 * along the direction or takes the largest across it. Along the direction the children share the
 * room one after another, while across it they are placed independently.
 */
#include "platform/ui/layout/linear_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/reflection/reflect.h"
#include "platform/ui/layout/layout.h"

namespace platform {
namespace {

/// The length of a node that is not told its size. It may be fitting itself, and must do so before it is measured.
float OwnLength(const Node& node, Axis axis) {
    ForEachUiComponent(node, [axis](UiComponent& component) {
        if (component.GetLayoutRole() == LayoutRole::SizesSelf) component.ApplyLayout(axis);
    });
    return node.Size()[IndexOf(axis)];
}

}  // namespace

REFLECT(LinearLayout) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::spacing_);
    type.Field("controlWidth", &LinearLayout::controlWidth_);
    type.Field("controlHeight", &LinearLayout::controlHeight_);
    type.Field("expandWidth", &LinearLayout::expandWidth_);
    type.Field("expandHeight", &LinearLayout::expandHeight_);
}

REFLECT(HorizontalLayout) {
    type.Base<LinearLayout>();
}

REFLECT(VerticalLayout) {
    type.Base<LinearLayout>();
}

void LinearLayout::SetControlsSize(Axis axis, bool controls) {
    AssignAndMark(axis == Axis::Horizontal ? controlWidth_ : controlHeight_, controls);
}

void LinearLayout::SetExpands(Axis axis, bool expands) {
    AssignAndMark(axis == Axis::Horizontal ? expandWidth_ : expandHeight_, expands);
}

SizeHint LinearLayout::GetSizeHint(Axis axis) {
    const SizeHint total = Total(axis, Measure(axis));
    // The flexible part is a weight and not a length, so it takes no padding.
    return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LinearLayout::ApplyLayout(Axis axis) {
    axis == direction_ ? ArrangeAlong(axis, Measure(axis)) : ArrangeAcross(axis, Measure(axis));
}

std::vector<LinearLayout::Slot> LinearLayout::Measure(Axis axis) const {
    std::vector<Slot> slots;
    for (Node* item : Items()) {
        SizeHint hint;
        if (Controls(axis)) {
            hint = SizeHintOf(*item, axis);
        } else {
            // Equal lengths leave nothing to grow or shrink, so an uncontrolled child keeps its
            // size in the arithmetic below.
            hint.min = hint.preferred = OwnLength(*item, axis);
        }
        if (Expands(axis)) hint.flexible = std::max(hint.flexible, 1.0F);
        slots.push_back({item, hint});
    }
    return slots;
}

SizeHint LinearLayout::Total(Axis axis, const std::vector<Slot>& slots) const {
    const bool isAlong = axis == direction_;
    const auto combine = [isAlong](float total, float one) { return isAlong ? total + one : std::max(total, one); };
    // Three children have two gaps; the check for none keeps the unsigned subtraction from
    // wrapping.
    const float gaps = isAlong && !slots.empty() ? spacing_ * static_cast<float>(slots.size() - 1) : 0;

    SizeHint total{gaps, gaps, 0};
    for (const auto& [item, hint] : slots) {
        total = {combine(total.min, hint.min), combine(total.preferred, hint.preferred),
                 combine(total.flexible, hint.flexible)};
    }
    return total;
}

void LinearLayout::ArrangeAlong(Axis axis, const std::vector<Slot>& slots) const {
    // Each child gets its minimum, then an equal part of the way to its preferred length, then its share of the rest.
    const SizeHint total = Total(axis, slots);
    const float room = RoomAlong(axis);
    // With a minimum of 100, a preferred length of 200 and room for 150, growth is 0.5 and the
    // children stop halfway. With room below the minimum it is 0 and they overflow.
    const float growth = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0F) : 0;

    float start = StartOf(axis, std::lerp(total.min, total.preferred, growth) + spare);
    for (const auto& [item, hint] : slots) {
        // Spare room of 60 with weights 1 and 2 adds 20 and 40.
        const float extra = spare > 0 ? spare * hint.flexible / total.flexible : 0;
        const float share = std::lerp(hint.min, hint.preferred, growth) + extra;
        const float length = Controls(axis) ? share : hint.preferred;
        // The share moves the next child on, even if this one is not controlled and fills just
        // part of it.
        Place(*item, axis, start + (share - length) * AlignmentAlong(axis), length);
        start += share + spacing_;
    }
}

void LinearLayout::ArrangeAcross(Axis axis, const std::vector<Slot>& slots) const {
    const float room = RoomAlong(axis);
    for (const auto& [item, hint] : slots) {
        const float wanted = Controls(axis) && hint.flexible > 0 ? room : std::min(room, hint.preferred);
        // An uncontrolled child has its own length as the minimum, so it keeps 100 even in a room
        // of 80.
        const float length = std::max(wanted, hint.min);
        Place(*item, axis, StartOf(axis, length), length);
    }
}

}  // namespace platform
