#pragma once

#include <vector>

#include "platform/ui/layout/layout_group.h"

namespace platform {

/// Lines the children up. By default they keep their own sizes.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { AssignAndMark(spacing_, spacing); }

    /// With true, the children's lengths along the axis come from their size hints and the room there is.
    void SetControlsSize(Axis axis, bool controls);
    /// With true, spare room is shared among all children; one whose size is not controlled is aligned in its share.
    void SetExpands(Axis axis, bool expands);

    SizeHint GetSizeHint(Axis axis) override;
    void ApplyLayout(Axis axis) override;

protected:
    explicit LinearLayout(Axis direction) : direction_(direction) {}

private:
    struct Slot {
        Node* item;
        SizeHint hint;
    };

    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth_ : controlHeight_; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? expandWidth_ : expandHeight_; }

    std::vector<Slot> Measure(Axis axis) const;
    /// Without the padding.
    SizeHint Total(Axis axis, const std::vector<Slot>& slots) const;
    void ArrangeAlong(Axis axis, const std::vector<Slot>& slots) const;
    void ArrangeAcross(Axis axis, const std::vector<Slot>& slots) const;

    Axis direction_;
    float spacing_ = 0;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    static void Describe(TypeBuilder<HorizontalLayout>& type);

    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class VerticalLayout : public LinearLayout {
public:
    static void Describe(TypeBuilder<VerticalLayout>& type);

    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

}  // namespace platform
