#pragma once

#include <optional>

#include "framework/views/data/view_data_list.h"
#include "framework/widgets/lists/scroll_view_row.h"
#include "platform/ui/scrolling/recycling_list.h"

namespace KDX {

/// A list over an `IViewDataList` of any length, of which only the rows in view exist. Its first item template is a
/// `ScrollViewRow`, whose list items are the columns.
class LoopScrollView : public ViewComponent<RecyclingList>, public ISetUIValue {
public:
    /// A listener sets the flag to keep the event from the list.
    using DragHook = Event<LoopScrollView&, const PointerEvent&, bool& /*consumed*/>;

    static void Describe(TypeBuilder<LoopScrollView>& type);

    /// Shows the new list from its start. The object that is bound already changes nothing: see `RefScrollView`.
    void SetUIWithValue(const Value& value) override;
    Value GetValue() const override { return value_; }
    /// Null unless the value is a list.
    std::shared_ptr<IViewDataList> ViewData() const;

    RecyclingList& LoopView() { return *this; }
    /// The row that gives the number of columns: the one that the template names, or else the first in the content.
    ScrollViewRow* Row() const;
    /// Counted once.
    int ColumnCountInRow();
    int RowCount();

    /// Only the first call counts; the list makes it when it starts.
    void InitScrollView();
    /// Reads the entries again, and goes back to the start.
    void RefScrollView();
    /// In the next frame, puts that row at the start of the view and scrolls on by `offset`.
    void JumpTo(int index, float offset = 0);

    /// Finds only what is in view.
    IView* GetChild(std::string_view name) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The drag begins whatever the flag says.
    DragHook OnBeginDragEvent;
    DragHook OnDragEvent;
    DragHook OnEndDragEvent;

protected:
    void OnStart() override { InitScrollView(); }

private:
    ScrollViewRow* OnGetItemByIndex(int index);
    void ShowEntry(ScrollViewItem& item, int index) const;
    int EntryCount() const;
    bool IsConsumedBy(const DragHook& hook, const PointerEvent& event);
    Routine JumpNextFrame(int index, float offset);

    Value value_;
    bool isInitedScrollView_ = false;
    Handle<ScrollViewRow> row_;
    std::optional<int> columnCountInRow_;
};

}  // namespace KDX
