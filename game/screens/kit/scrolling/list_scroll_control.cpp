/*
 * Limits a scroll view to the list's axis and switches item contents on or off by position.
 * Creation works out how many items fit; each scroll change then restarts a routine that walks the
 * items over several frames. Only an item's first child is switched, so the item itself still
 * takes up its place.
 */
#include "game/screens/kit/scrolling/list_scroll_control.h"

#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/ui/layout/layout.h"

namespace game {

int CountItemsInView(float viewLength, float pitch) {
    // A view of 600 with a pitch of 210 holds 2 whole items, and the 2 extra cover those cut off
    // at the edges.
    return (pitch > 0 ? static_cast<int>(viewLength / pitch) : 0) + 2;
}

void SetItemContentActive(const Node& item, bool active) {
    if (item.ChildCount() > 0) item.Child(0).SetActive(active);
}

REFLECT(ListScrollControl) {
    type.Base<Component>();
    type.Field("addVisibleListener", &ListScrollControl::addVisibleListener_);
    type.Field("mScrollRect", &ListScrollControl::mScrollRect_);
    type.Field("viewPort", &ListScrollControl::viewPort_);
    type.Field("itemsParent", &ListScrollControl::itemsParent_);
}

void ListScrollControl::OnCreate() {
    if (viewPort_) canShowItemNum_ = CountItemsInView(viewPort_->Size()[IndexOf(axis_)], itemLength_ + itemSpacing_);
    if (!mScrollRect_) return;
    mScrollRect_->SetScrolls(axis_ == Axis::Vertical ? Axis::Horizontal : Axis::Vertical, false);
    if (addVisibleListener_) mScrollRect_->onValueChanged.Add(*this, &ListScrollControl::SetItemsVisible);
}

void ListScrollControl::SetItemsVisible(Vec2 /*scrollPosition*/) {
    // An older pass is stopped first, so two passes never switch the same items in turn.
    pass_.Stop();
    pass_ = StartRoutine(UpdateItems());
}

Routine ListScrollControl::UpdateItems() {
    // The parent and the child count are read again at each step, since both may change while the
    // routine waits.
    for (int i = 0; itemsParent_ && i < itemsParent_->ChildCount(); ++i) {
        const Node& item = itemsParent_->Child(i);
        SetItemContentActive(item, IsInView(item));
        if (i % 2 == 1) co_await WaitNextFrame();
    }
}

bool ListScrollControl::IsInView(const Node& item) const {
    const Vec2 position = item.AnchoredPosition() + itemsParent_->AnchoredPosition();
    // From half an item before the viewport's left or top edge, along the list.
    const float distance = (axis_ == Axis::Horizontal ? position.x : -position.y) + itemLength_ / 2;
    // With a length of 100, a spacing of 10 and a count of 4, the distance must lie between 0 and
    // 440: an item at -40 gives 10 and shows, one at -60 gives -10 and does not.
    return distance > 0 && distance < (itemLength_ + itemSpacing_) * static_cast<float>(canShowItemNum_);
}

}  // namespace game
