/*
 * Turns a flat list of entries into rows for the recycling list it derives from. Binding a value
 * leads to a new row count; the base then asks for rows by index through the callback given to
 * `Init`, and each row fills its items with consecutive entries. A value bound before the list is
 * initialised is only stored, and the start picks it up. Drag events go through the hooks before
 * they reach the base.
 */
#include "framework/widgets/lists/loop_scroll_view.h"

#include "framework/core/log/log.h"
#include "platform/tasks/waits.h"

namespace KDX {

REFLECT(LoopScrollView) {
    type.Base<ViewComponent<RecyclingList>, ISetUIValue>();
    type.Field("_row", &LoopScrollView::row_);
}

void LoopScrollView::SetUIWithValue(const Value& value) {
    if (value.IsSame(value_)) return;
    value_ = value;
    if (isInitedScrollView_) RefScrollView();
}

std::shared_ptr<IViewDataList> LoopScrollView::ViewData() const {
    return value_.Is<IViewDataList*>() ? Share(value_.As<IViewDataList*>()) : nullptr;
}

ScrollViewRow* LoopScrollView::Row() const {
    if (row_ || !Content()) return row_;
    return Content()->GetComponentInChildren<ScrollViewRow>(Search::IncludeInactive);
}

int LoopScrollView::ColumnCountInRow() {
    // The optional tells "not counted yet" from a count of 0, so the search for a row runs once
    // even when it finds none.
    if (!columnCountInRow_) columnCountInRow_ = Row() ? static_cast<int>(Row()->Items().size()) : 0;
    return *columnCountInRow_;
}

int LoopScrollView::RowCount() {
    // A row without items still gets made, and then says what is wrong with it.
    const int columns = std::max(ColumnCountInRow(), 1);
    // Rounds up, so that a partly filled last row counts too: 7 entries in 3 columns give (7 + 2)
    // / 3 = 3 rows, and no entries give 2 / 3 = 0.
    return (EntryCount() + columns - 1) / columns;
}

void LoopScrollView::InitScrollView() {
    // The flag goes up before `Init` runs, so a call that comes back here while rows are being
    // made cannot initialise twice.
    if (std::exchange(isInitedScrollView_, true)) return;
    Init(RowCount(), [this](RecyclingList& /*list*/, int index) { return OnGetItemByIndex(index); });
}

void LoopScrollView::RefScrollView() {
    isInitedScrollView_ ? SetItemCount(RowCount()) : InitScrollView();
}

void LoopScrollView::JumpTo(int index, float offset) {
    StartRoutine(JumpNextFrame(index, offset));
}

IView* LoopScrollView::GetChild(std::string_view name) {
    IView* const child = ViewComponent::GetChild(name);
    if (!child) Log::Error("not found {0},not show?", name);
    return child;
}

void LoopScrollView::OnBeginDrag(const PointerEvent& event) {
    IsConsumedBy(OnBeginDragEvent, event);
    ViewComponent::OnBeginDrag(event);
}

void LoopScrollView::OnDrag(const PointerEvent& event) {
    if (!IsConsumedBy(OnDragEvent, event)) ViewComponent::OnDrag(event);
}

void LoopScrollView::OnEndDrag(const PointerEvent& event) {
    // A consumed end gives no glide. The list must still let go, or it would wait for this pointer for ever.
    if (IsConsumedBy(OnEndDragEvent, event)) SetVelocity({});
    ViewComponent::OnEndDrag(event);
}

ScrollViewRow* LoopScrollView::OnGetItemByIndex(int index) {
    if (index < 0) return nullptr;
    if (ItemTemplates().empty()) {
        Log::Error("not found template in loopscrollview:{0}", UIViewName());
        return nullptr;
    }

    auto& row = NewItem(ItemTemplates().front()->Name()).GetNode().RequireComponent<ScrollViewRow>();
    row.SetInitialized(true);
    row.GetNode().SetName(Format("Row_{0}", index));

    const std::vector<ScrollViewItem*> items = row.Items();
    // The row's first entry: with 3 items to a row, row 2 starts at 2 * 3 = 6 and shows entries 6,
    // 7 and 8.
    int entry = index * static_cast<int>(items.size());
    for (ScrollViewItem* item : items) {
        item->LoopScrollViewRow = &row;
        ShowEntry(*item, entry++);
    }
    return &row;
}

void LoopScrollView::ShowEntry(ScrollViewItem& item, int index) const {
    const bool isListed = index < EntryCount();
    // Places past the end of the list get null without asking the list for an entry it doesn't
    // have.
    const ScrollViewItem::Record record = isListed ? ViewData()->Item(index) : nullptr;
    item.GetNode().SetActive(record != nullptr);
    if (isListed && !record) return item.GetNode().SetName("item_free");

    item.SetViewData(record);
    // A newly bound record is first painted in the next frame, so that paint already sees this
    // index.
    if (record) record->Index = index;
    item.GetNode().SetName(Format("item_{0}", index));
}

int LoopScrollView::EntryCount() const {
    const auto list = ViewData();
    return list ? list->Count() : 0;
}

bool LoopScrollView::IsConsumedBy(const DragHook& hook, const PointerEvent& event) {
    // Starts as false, so without listeners the event goes on to the list.
    bool consumed = false;
    hook.Raise(*this, event, consumed);
    return consumed;
}

Routine LoopScrollView::JumpNextFrame(int index, float offset) {
    co_await WaitNextFrame();
    MoveToItem(index, offset);
}

}  // namespace KDX
