#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/ui_component.h"

namespace platform {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

std::vector<std::string_view> EnumNames(Alignment);

/// Places the node's active children in every frame, and anchors them to its top left corner for that.
/// Their scale and rotation stay free for animation, and do not count.
class LayoutGroup : public UiComponent {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Left, bottom, right, top.
    Vec4 Padding() const { return padding_; }
    void SetPadding(Vec4 padding) { AssignAndMark(padding_, padding); }

    /// Where the children go when they do not fill the node.
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { AssignAndMark(alignment_, alignment); }

    /// With true, the last child comes first. The draw order stays.
    bool IsReversed() const { return reverse_; }
    void SetReversed(bool reverse) { AssignAndMark(reverse_, reverse); }

    LayoutRole GetLayoutRole() const override { return LayoutRole::ArrangesChildren; }

protected:
    // Distances run from the left and from the top.

    /// The children to place, in order.
    std::vector<Node*> Items() const;
    float PaddingAlong(Axis axis) const;
    /// The node's length less the padding.
    float RoomAlong(Axis axis) const;
    /// 0 at the start, 1 at the end.
    float AlignmentAlong(Axis axis) const;
    /// Where something of that length begins when it is aligned inside the padding.
    float StartOf(Axis axis, float length) const;
    static void Place(Node& item, Axis axis, float start, float length);

private:
    Vec4 padding_{0};
    Alignment alignment_ = Alignment::TopLeft;
    bool reverse_ = false;
};

}  // namespace platform
