/*
 * Holds each drag back until its first real movement shows the axis, then forwards it to one
 * scroll view: its own for a sideways drag, the vertical list's for the other. The chosen view is
 * looked up again from the settled direction at each event, so begin, drag and end reach the same
 * one.
 */
#include "game/screens/kit/scrolling/horizontal_scroll_control.h"

#include "platform/reflection/reflect.h"

namespace game {

REFLECT(HorizontalScrollControl) {
    type.Name("TovixGame.HorizontalScrollControl");
    type.Base<ListScrollControl, DragHandler>();
    type.Field("verticalScroll", &HorizontalScrollControl::verticalScroll);
    type.Field("horizontalItemwidth", &HorizontalScrollControl::itemLength_);
    type.Field("horizontalItemSpacing", &HorizontalScrollControl::itemSpacing_);
}

void HorizontalScrollControl::OnBeginDrag(const PointerEvent& event) {
    direction_.Begin(event.position);
    // Sideways scrolling stays off until the direction is known, and through the whole of a
    // vertical drag.
    SetScrollsSideways(false);
}

void HorizontalScrollControl::OnDrag(const PointerEvent& event) {
    const bool begins = direction_.Settle(event.position);
    if (begins) SetScrollsSideways(direction_.GetAxis() == Axis::Horizontal);

    ScrollView* const view = DraggedView();
    if (!view) return;
    // The view missed the real start of the drag, so it gets its begin call now, before its first
    // OnDrag.
    if (begins) view->OnBeginDrag(event);
    view->OnDrag(event);
}

void HorizontalScrollControl::OnEndDrag(const PointerEvent& event) {
    // A drag that never settled has no view, so no end is sent without a begin.
    if (ScrollView* const view = DraggedView()) view->OnEndDrag(event);
}

ScrollView* HorizontalScrollControl::DraggedView() const {
    if (direction_.GetAxis() == Axis::Horizontal) return GetScrollView();
    return direction_.GetAxis() && verticalScroll ? verticalScroll->GetScrollView() : nullptr;
}

void HorizontalScrollControl::SetScrollsSideways(bool scrolls) {
    if (ScrollView* const view = GetScrollView()) view->SetScrolls(Axis::Horizontal, scrolls);
}

}  // namespace game
