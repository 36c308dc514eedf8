#pragma once

#include <vector>

#include "game/screens/kit/scrolling/drag_direction.h"
#include "platform/tasks/routine.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/scrolling/scroll_view.h"

namespace game {

/// Pages side by side in one scroll view, each perhaps a vertical list, with optional titles and page markers.
/// A sideways drag turns one page; any other scrolls the page that is shown. Put this on the viewport, so that the
/// scroll view hears of a drag only once its direction is settled.
class UIScrollRectController : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<UIScrollRectController>& type);

    /// Builds that many pages from the samples, which become the first page, title and marker.
    void SetMaxPageNum(int num);
    /// Shows only the first so many pages.
    void SetPageNum(int num);
    Node& AddPage() { return AddPage(pageNum_); }
    Node& AddPage(int index);
    /// The page is kept, hidden, behind the others.
    void RemovePage(Node& page);

    const std::vector<Handle<Node>>& GetPages() const { return pages_; }
    int CurrentPageIndex() const { return currentPageIndex_; }

    void UpdateTitlesAndToggles();
    /// Shows that many markers, centred.
    void UpdateTogglesLayout(int num);

    // These leave `space` items in view before the target. A `longer` move takes more frames.
    void LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer);
    /// Within the page that is shown.
    void LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer);

    Routine MoveHorizontalItemAnim(Handle<Node> node, float locateFrom, float locatTo, bool longer);
    Routine MoveVerticalItemAnim(Handle<Node> node, float locateFrom, float locatTo, bool longer);

    /// Shows the content of only those items of the page that are in or near the viewport.
    void SetPageItemsVisible(Vec2 scrollPosition = {});

    /// Turns a page every so many seconds, to the last and back again. It pauses for a drag.
    void StartAutoScroll(float time);
    /// Until the end of the next sideways drag.
    void StopAutoScroll() { autoScrollRoutine_.Stop(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    float PagePitch() const { return pageSample_->Size().x + pageSpace_; }
    float ItemPitch() const { return verticalItemHeight_ + VerticalitemSpacing_; }
    Node* CurrentPage() const;

    void InsertPage(int index);
    void PlacePages();
    void FitStrip();
    void Place(Node& node, Axis axis, float position);
    void MoveTo(Node& node, Axis axis, float position, bool playAnim, bool longer);
    Routine Move(Handle<Node> node, Axis axis, float from, float to, bool longer);
    void ScrollAlong(Axis axis);
    void TurnTo(int index, bool longer);
    Routine AutoScroll();

    bool containVerticalMove_ = false;
    bool horizontalMovePage_ = true;
    float pageSpace_ = 0;
    float eageSpace_ = 0;  // Before the first page and after the last.
    Handle<ScrollView> mScrollRect_;
    float decelerationRate_ = 0.168F;
    Handle<Node> viewPort_;
    int canShowVerticalItemNum_ = 0;

    Handle<Text> titleSample_;
    std::vector<Handle<Node>> titles_;
    Handle<Node> horizontalScrollArea_;  // The strip that holds the pages.
    Handle<Node> pageSample_;
    std::vector<Handle<Node>> pages_;
    int pageNum_ = 0;
    Handle<LayoutGroup> togglesLayout_;
    Handle<Node> toggleSample_;  // Its first child marks the page that is shown.
    std::vector<Handle<Node>> toggles_;

    float verticalItemHeight_ = 0;
    float VerticalitemSpacing_ = 0;
    int currentPageIndex_ = 0;
    DragDirection direction_;

    bool autoScroll_ = false;
    float autoScrollTime_ = 0;
    bool autoScrollOrder_ = false;  // Forwards.
    RoutineHandle autoScrollRoutine_;
};

}  // namespace game
