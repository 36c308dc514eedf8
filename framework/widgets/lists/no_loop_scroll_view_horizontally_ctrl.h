#pragma once

#include <optional>
#include <vector>

#include "framework/widgets/lists/scroll_view_item.h"
#include "platform/input/handlers.h"
#include "platform/motion/tween.h"

namespace KDX {

/// Makes a pager of the scroll view on its node: after a drag, one list item glides to the middle of the viewport.
/// A `RadioGroup` on the same node follows the page, as its dots.
class NoLoopScrollViewHorizontallyCtrlAAA : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<NoLoopScrollViewHorizontallyCtrlAAA>& type);

    ScrollView& ScrollRect() const;
    /// The pages are the content's active items, without templates and pooled ones. Null for a bad index.
    ScrollViewItem* GetItem(int index) const;
    /// -1 until a page has been chosen.
    int FocusIndex() const { return focusIndex_; }

    // A move begins two frames after the call, and takes the place of any earlier one.
    void ScrollToFirst() { ScrollTo(0); }
    /// A negative index is the first page; one past the last does nothing.
    void ScrollTo(int index, std::optional<float> seconds = std::nullopt);
    void ScrollTo(ScrollViewItem& target, std::optional<float> seconds = std::nullopt);

    /// The normalised scroll position that centres the item; 0 along an axis with nothing to scroll.
    Vec2 GetFoucesNormalizedPosition(const ScrollViewItem& target) const;
    /// From the present position to that one. 0 for a bad index.
    float DistanceTo(int index) const;
    float DistanceTo(const ScrollViewItem& target) const;

    /// Only moves the dots.
    void SetSelected(const ScrollViewItem* target);
    /// Takes the page that the event leads to as the focus and, with `animationTO`, moves there.
    void SetWithEventData(const PointerEvent& eventData, bool animationTO);
    /// With `OnlyOn`, the page beside `targetIndex` in the direction of the drag so far; otherwise the nearest page.
    int GetFocusTargetIndex(const PointerEvent& eventData, int targetIndex);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Of a move, in seconds. With none the pager jumps, and raises neither focus event.
    float duration = 1;
    platform::Ease Ease = platform::Ease::OutExpo;
    /// Whether a drag turns one page at most.
    bool OnlyOn = true;
    /// Whether the end of a drag snaps.
    bool DragEndChangedSelected = true;
    /// Whether the focus follows the drag as it goes. Its end then snaps too.
    bool DragSelected = false;
    /// The item of the last move. During the focus events, it is still the one that is being left.
    Handle<ScrollViewItem> FocusTarget;

    /// When a move to another item begins: its index, and the item.
    Event<int, ScrollViewItem&> onFocusIndexChanged;
    /// Follows that for a move that code has asked for: the old index, and the new.
    Event<int, int> onFocusChanged;
    /// In the first update, and in each in which the normalised position is another.
    Event<Vec2> onOnScrollViewValueChanged;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<ScrollViewItem*> Pages() const;
    /// How much larger the content is than the viewport.
    Vec2 ScrollRange() const;
    /// As `GetFoucesNormalizedPosition` measures it.
    Vec2 Position() const;
    int NearestPage() const;
    void SetFocusIndex(int index) { oldFocesIndex_ = std::exchange(focusIndex_, index); }
    void StopMoving() const;
    Routine MoveTo(Handle<ScrollViewItem> target, float seconds);
    void ReportFocus(ScrollViewItem& target) const;

    int oldFocesIndex_ = -1;
    int focusIndex_ = -1;
    int focusBeforeDrag_ = -1;
    Vec2 dragDelta_{0};
    RoutineHandle move_;
    Tween tween_;
    std::optional<Vec2> normalizedPosition_;  // As last reported.
    bool needSetDefault_ = true;
};

}  // namespace KDX
