#pragma once

#include "game/screens/kit/scrolling/drag_direction.h"
#include "game/screens/kit/scrolling/vertical_scroll_control.h"

namespace game {

/// A sideways list, perhaps inside a vertical one, to which it hands the drags that set out up or down.
class HorizontalScrollControl : public ListScrollControl, public DragHandler {
public:
    static void Describe(TypeBuilder<HorizontalScrollControl>& type);

    HorizontalScrollControl() : ListScrollControl(Axis::Horizontal) {}

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Handle<VerticalScrollControl> verticalScroll;

private:
    /// Null until the direction is settled, and when there is no list to go that way.
    ScrollView* DraggedView() const;
    void SetScrollsSideways(bool scrolls);

    DragDirection direction_;
};

}  // namespace game
