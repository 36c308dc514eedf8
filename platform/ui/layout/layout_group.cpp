/*
 * Gives layouts their shared geometry: which children take part, how much room the padding leaves,
 * where an aligned run begins and how a child is put there. A layout takes Items, turns lengths
 * into starts with StartOf and hands them to Place, one axis at a time.
 */
#include "platform/ui/layout/layout_group.h"

#include <algorithm>

#include "platform/reflection/reflect.h"
#include "platform/ui/layout/layout.h"

namespace platform {

std::vector<std::string_view> EnumNames(Alignment /*unused*/) {
    return {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"};
}

REFLECT(LayoutGroup) {
    type.Base<UiComponent>();
    type.Field("padding", &LayoutGroup::padding_);
    type.Field("alignment", &LayoutGroup::alignment_);
    type.Field("reverse", &LayoutGroup::reverse_);
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = GetNode().Children();
    std::erase_if(items, [](const Node* child) {
        bool isLeftOut = !child->IsActive();
        ForEachUiComponent(*child, [&](const UiComponent& component) { isLeftOut |= component.IgnoresLayout(); });
        return isLeftOut;
    });
    if (reverse_) std::ranges::reverse(items);
    return items;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding_.x + padding_.z : padding_.y + padding_.w;
}

float LayoutGroup::RoomAlong(Axis axis) const {
    return GetNode().Size()[IndexOf(axis)] - PaddingAlong(axis);
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    // The enumerators run in rows of three, so Right, 5, gives column 2 and row 1: 1 across and
    // 0.5 down.
    const int cell = static_cast<int>(alignment_);
    const int step = axis == Axis::Horizontal ? cell % 3 : cell / 3;
    return 0.5F * static_cast<float>(step);
}

float LayoutGroup::StartOf(Axis axis, float length) const {
    // A length beyond the room makes the difference negative, so a centred run sticks out equally
    // on both sides.
    return (axis == Axis::Horizontal ? padding_.x : padding_.w) + (RoomAlong(axis) - length) * AlignmentAlong(axis);
}

void LayoutGroup::Place(Node& item, Axis axis, float start, float length) {
    constexpr Vec2 kTopLeft{0, 1};
    // The anchors are about to become one point, where the delta is the whole size, so a stretched
    // child's current size is taken instead of its delta.
    Vec2 size = item.AnchorMin() == item.AnchorMax() ? item.SizeDelta() : item.Size();
    Vec2 position = item.AnchoredPosition();
    size[IndexOf(axis)] = length;
    if (axis == Axis::Horizontal) {
        position.x = start + length * item.Pivot().x;
    } else {
        // Up is positive and the pivot counts from the bottom: start 10, length 20 and a middle
        // pivot give -20.
        position.y = -start - length * (1 - item.Pivot().y);
    }
    item.SetAnchors(kTopLeft, kTopLeft);
    item.SetSizeDelta(size);
    item.SetAnchoredPosition(position);
}

}  // namespace platform
