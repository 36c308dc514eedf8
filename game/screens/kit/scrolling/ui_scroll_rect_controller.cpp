/*
 * Lays out pages side by side on a strip and moves between them by drag, by call or on a timer.
 * Pages, titles and markers grow from samples in lists that share one index, and the first
 * pageNum_ pages are shown while the rest wait hidden for reuse. currentPageIndex_ decides the
 * title, the lit marker and the page whose items are switched. One scroll view serves both axes:
 * each drag settles a direction, and the view is then given either the strip or the current page
 * as its content.
 */
#include "game/screens/kit/scrolling/ui_scroll_rect_controller.h"

#include <algorithm>
#include <cmath>

#include "game/screens/kit/scrolling/list_scroll_control.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/layout/linear_layout.h"

namespace game {
namespace {

constexpr int kShortMoveSteps = 10;
constexpr int kLongMoveSteps = 25;
constexpr float kFallbackItemPitch = 210;

// In widths of a marker.
constexpr double kMarkerRoom = 1.5;
constexpr double kMarkerGap = 0.2;

/// The sample itself is the list's first entry; the later ones are copies.
void InsertFromSample(std::vector<Handle<Node>>& list, int index, Node& sample) {
    // The index must lie between 0 and the list's size; the size itself appends.
    list.emplace(list.begin() + index, list.empty() ? &sample : &sample.Clone(sample.Parent()));
}

void ShowFirst(const std::vector<Handle<Node>>& list, int count) {
    // A count above the list's size shows all of it, and 0 hides all.
    for (int i = 0; i < std::ssize(list); ++i) list[i]->SetActive(i < count);
}

/// The index that comes first in view.
float Leading(int index, int space) {
    // With a space of 1, index 3 gives 2, which leaves one entry in view before the target. Index
    // 0 has none before it and stays.
    return static_cast<float>(index >= 1 ? index - space : index);
}

}  // namespace

REFLECT(UIScrollRectController) {
    type.Name("TovixGame.UIScrollRectController");
    type.Base<Component, DragHandler>();
    type.Field("containVerticalMove", &UIScrollRectController::containVerticalMove_);
    type.Field("horizontalMovePage", &UIScrollRectController::horizontalMovePage_);
    type.Field("pageSpace", &UIScrollRectController::pageSpace_);
    type.Field("eageSpace", &UIScrollRectController::eageSpace_);
    type.Field("mScrollRect", &UIScrollRectController::mScrollRect_);
    type.Field("decelerationRate", &UIScrollRectController::decelerationRate_);
    type.Field("viewPort", &UIScrollRectController::viewPort_);
    type.Field("titleSample", &UIScrollRectController::titleSample_);
    type.Field("horizontalScrollArea", &UIScrollRectController::horizontalScrollArea_);
    type.Field("pageSample", &UIScrollRectController::pageSample_);
    type.Field("togglesLayout", &UIScrollRectController::togglesLayout_);
    type.Field("toggleSample", &UIScrollRectController::toggleSample_);
    type.Field("verticalItemHeight", &UIScrollRectController::verticalItemHeight_);
}

void UIScrollRectController::OnCreate() {
    if (containVerticalMove_ && mScrollRect_) {
        mScrollRect_->onValueChanged.Add(*this, &UIScrollRectController::SetPageItemsVisible);
    }
    if (const auto* const list = pageSample_->GetComponent<LinearLayout>()) VerticalitemSpacing_ = list->Spacing();
    // The same fallback pitch is used in SetPageItemsVisible, so the count and the first index are
    // measured alike.
    canShowVerticalItemNum_ = CountItemsInView(viewPort_->Size().y, ItemPitch() > 0 ? ItemPitch() : kFallbackItemPitch);
}

Node* UIScrollRectController::CurrentPage() const {
    // Null when there are no pages, which callers have to check.
    return currentPageIndex_ < std::ssize(pages_) ? pages_[currentPageIndex_].Get() : nullptr;
}

// The pages.

void UIScrollRectController::SetMaxPageNum(int num) {
    // Appends num pages to those already in the list, whatever their number, so it suits a first
    // setup.
    for (int i = 0; i < num; ++i) InsertPage(static_cast<int>(pages_.size()));
    pageNum_ = num;
    PlacePages();
    FitStrip();
    UpdateTogglesLayout(num);
    UpdateTitlesAndToggles();
}

void UIScrollRectController::SetPageNum(int num) {
    pageNum_ = num;
    // Pages are only shown or hidden here, never created: num should not exceed the number that
    // exist.
    ShowFirst(pages_, num);
    FitStrip();
    UpdateTogglesLayout(num);
    if (containVerticalMove_) SetPageItemsVisible();
}

Node& UIScrollRectController::AddPage(int index) {
    // With 3 pages, an index of 9 becomes 3 and appends, and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(pages_.size()));
    InsertPage(index);
    PlacePages();
    SetPageNum(pageNum_ + 1);
    UpdateTitlesAndToggles();
    return *pages_[index];
}

void UIScrollRectController::RemovePage(Node& page) {
    const auto found = std::ranges::find(pages_, &page, &Handle<Node>::Get);
    // A hidden page is already out of the count, so removing it again must not lower pageNum_ a
    // second time.
    if (found == pages_.end() || !page.IsActive()) return;
    // The page goes to the back instead of being destroyed. With A, B and C shown and D hidden,
    // removing A gives B, C, D, A, of which B and C are then shown.
    std::rotate(found, found + 1, pages_.end());
    PlacePages();
    SetPageNum(pageNum_ - 1);
    UpdateTitlesAndToggles();
}

void UIScrollRectController::InsertPage(int index) {
    InsertFromSample(pages_, index, *pageSample_);
    if (titleSample_) InsertFromSample(titles_, index, titleSample_->GetNode());
    if (!toggleSample_) return;
    InsertFromSample(toggles_, index, *toggleSample_);
    // A copy's place among its siblings need not match its index. Moving every marker to the end
    // in list order makes the two orders equal.
    for (Node* marker : toggles_) marker->SetAsLastSibling();
}

void UIScrollRectController::PlacePages() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // All pages are placed, hidden ones too, because an insertion or removal shifts those
        // after it. The 0 also puts each page's own vertical scroll back to its start.
        pages_[i]->SetAnchoredPosition({eageSpace_ + PagePitch() * static_cast<float>(i), 0});
    }
}

void UIScrollRectController::FitStrip() {
    // No space follows the last page: with a pitch of 620, a pageSpace_ of 20 and an eageSpace_ of
    // 10, three pages make 1840, and the strip is 1860 wide.
    const float pages = PagePitch() * static_cast<float>(pageNum_) - pageSpace_;
    horizontalScrollArea_->SetSize(Axis::Horizontal, pages + 2 * eageSpace_);
}

void UIScrollRectController::UpdateTitlesAndToggles() {
    for (int i = 0; i < std::ssize(titles_); ++i) titles_[i]->SetActive(i == currentPageIndex_);
    ShowFirst(toggles_, pageNum_);
    // Markers stay visible for every shown page, and only their content tells the current one
    // apart; titles are switched as whole nodes.
    for (int i = 0; i < std::ssize(toggles_); ++i) SetItemContentActive(*toggles_[i], i == currentPageIndex_);
}

void UIScrollRectController::UpdateTogglesLayout(int num) {
    ShowFirst(toggles_, num);
    if (!toggleSample_ || !togglesLayout_) return;
    const double markers = toggleSample_->Size().x * (kMarkerRoom * num + kMarkerGap * (num - 1));
    // Equal padding on both sides centres the markers. Six markers 20 wide need 20 * (9 + 1) =
    // 200, so a layout 400 wide gets 100 on each side. The top and bottom padding are kept.
    const int side = static_cast<int>(togglesLayout_->GetNode().Size().x - markers) / 2;
    const Vec4 padding = togglesLayout_->Padding();
    togglesLayout_->SetPadding({side, padding.y, side, padding.w});
}

void UIScrollRectController::SetPageItemsVisible(Vec2 /*scrollPosition*/) {
    const Node* const page = CurrentPage();
    if (!page) return;
    const float pitch = ItemPitch() > 0 ? ItemPitch() : kFallbackItemPitch;
    // The page's y grows as it scrolls up. At 500 with a pitch of 210 the first index is 2, and
    // with a count of 4 the items 2 to 5 are on. A page pulled below its start still begins at 0.
    const int first = std::max(static_cast<int>(page->AnchoredPosition().y / pitch), 0);
    for (int i = 0; i < page->ChildCount(); ++i) {
        SetItemContentActive(page->Child(i), i >= first && i < first + canShowVerticalItemNum_);
    }
}

// Moving to a page or an item.

void UIScrollRectController::LocateTargetHorizontalItem(int index, int space, bool playAnim, bool longer) {
    const int last = std::max(pageNum_ - 1, 0);
    const int target = std::clamp(index, 0, last);
    const float view = viewPort_->Size().x;

    // The limit keeps the strip's right end from coming inside the viewport.
    float offset = std::min(PagePitch() * Leading(target, space), horizontalScrollArea_->Size().x - view);
    // Pages between the two ends are centred. With a view of 600, pages of 500 and an eageSpace_
    // of 20, the offset shrinks by 30, which leaves 50 free on either side of the page.
    if (target != 0 && target != last) offset -= (view - pageSample_->Size().x - 2 * eageSpace_) / 2;
    MoveTo(*horizontalScrollArea_, Axis::Horizontal, -offset, playAnim, longer);

    // Set at once, not when the animation ends, so titles, markers and a following turn already
    // count from the new page.
    currentPageIndex_ = target;
    UpdateTitlesAndToggles();
}

void UIScrollRectController::LocateTargetVerticalItem(int index, int space, bool playAnim, bool longer) {
    Node* const page = CurrentPage();
    if (!page) return;
    const float offset = ItemPitch() * Leading(std::max(index, 0), space);
    const float overhang = page->Size().y - viewPort_->Size().y;
    // Stops at the page's end: a page 1500 high in a view of 600 moves up by 900 at most. The sign
    // differs from the strip's, which moves left and so goes negative.
    MoveTo(*page, Axis::Vertical, overhang > 0 ? std::min(offset, overhang) : offset, playAnim, longer);
}

Routine UIScrollRectController::MoveHorizontalItemAnim(Handle<Node> node, float locateFrom, float locatTo,
                                                       bool longer) {
    return Move(std::move(node), Axis::Horizontal, locateFrom, locatTo, longer);
}

Routine UIScrollRectController::MoveVerticalItemAnim(Handle<Node> node, float locateFrom, float locatTo, bool longer) {
    return Move(std::move(node), Axis::Vertical, locateFrom, locatTo, longer);
}

void UIScrollRectController::MoveTo(Node& node, Axis axis, float position, bool playAnim, bool longer) {
    if (playAnim) {
        StartRoutine(Move(&node, axis, node.AnchoredPosition()[IndexOf(axis)], position, longer));
    } else {
        Place(node, axis, position);
    }
}

Routine UIScrollRectController::Move(Handle<Node> node, Axis axis, float from, float to, bool longer) {
    const int steps = longer ? kLongMoveSteps : kShortMoveSteps;
    // The handle is tested at every step because the node may be gone after a wait. The last step
    // has a ratio of 1 and lands exactly on the target.
    for (int step = 1; node && step <= steps; ++step) {
        Place(*node, axis, std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        // Two steps run in each frame, so a short move spans 5 frames and a long one 13. The
        // duration follows the frame rate, not a clock.
        if (step % 2 == 0) co_await WaitNextFrame();
    }
}

void UIScrollRectController::Place(Node& node, Axis axis, float position) {
    Vec2 both = node.AnchoredPosition();
    both[IndexOf(axis)] = position;
    node.SetAnchoredPosition(both);
    // A page moved from code refreshes its item contents here, step by step, without relying on
    // the scroll view's change event.
    if (axis == Axis::Vertical) SetPageItemsVisible();
}

void UIScrollRectController::TurnTo(int index, bool longer) {
    // Keeps the view's own glide from working against the animation. ScrollAlong sets the
    // configured rate again when the next drag settles.
    if (mScrollRect_) mScrollRect_->SetDecelerationRate(0);
    LocateTargetHorizontalItem(index, 0, true, longer);
}

// Automatic paging.

void UIScrollRectController::StartAutoScroll(float time) {
    // Stops a routine that is already running, so that two never turn pages at once.
    StopAutoScroll();
    autoScrollTime_ = time;
    autoScroll_ = true;
    autoScrollOrder_ = true;
    autoScrollRoutine_ = StartRoutine(AutoScroll());
}

Routine UIScrollRectController::AutoScroll() {
    for (;;) {
        co_await WaitSeconds(autoScrollTime_);
        const bool atEnd = autoScrollOrder_ ? currentPageIndex_ >= pageNum_ - 1 : currentPageIndex_ <= 0;
        // Turns around at either end: three pages go 0, 1, 2, 1, 0. With a single page the next
        // index is out of range, and LocateTargetHorizontalItem clamps it back to 0.
        if (atEnd) autoScrollOrder_ = !autoScrollOrder_;
        TurnTo(currentPageIndex_ + (autoScrollOrder_ ? 1 : -1), true);
    }
}

// Dragging.

void UIScrollRectController::OnBeginDrag(const PointerEvent& event) {
    direction_.Begin(event.position);
    // Timed turns must not move the strip while the pointer holds it.
    StopAutoScroll();
}

void UIScrollRectController::OnDrag(const PointerEvent& event) {
    if (!mScrollRect_) return;
    if (direction_.Settle(event.position)) {
        // The content and axis have to be in place before the view's OnBeginDrag, so that the drag
        // starts on the right node.
        ScrollAlong(*direction_.GetAxis());
        mScrollRect_->OnBeginDrag(event);
    }
    if (direction_.GetAxis()) mScrollRect_->OnDrag(event);
}

void UIScrollRectController::OnEndDrag(const PointerEvent& event) {
    // The view was never told of a drag that did not settle, so it gets no end for it.
    if (!mScrollRect_ || !direction_.GetAxis()) return;
    mScrollRect_->OnEndDrag(event);
    if (direction_.GetAxis() != Axis::Horizontal || !horizontalMovePage_) return;

    // Only the sign of the movement counts, not its length: from page 1, a release 80 to the left
    // of the start gives -1 and turns to page 2. A release exactly at the starting x gives 0 and
    // brings page 1 back into place.
    TurnTo(currentPageIndex_ - static_cast<int>(glm::sign(direction_.Moved(event.position).x)), false);
    // Starts with a full wait and keeps the direction the timer had before the drag.
    if (autoScroll_) autoScrollRoutine_ = StartRoutine(AutoScroll());
}

void UIScrollRectController::ScrollAlong(Axis axis) {
    const bool sideways = axis == Axis::Horizontal;
    // Ends any movement left from the last drag before the content changes, so it does not carry
    // over to the other node.
    mScrollRect_->StopMovement();
    mScrollRect_->SetScrolls(Axis::Horizontal, sideways);
    mScrollRect_->SetScrolls(Axis::Vertical, !sideways);
    mScrollRect_->SetContent(sideways ? horizontalScrollArea_.Get() : CurrentPage());
    mScrollRect_->SetDecelerationRate(decelerationRate_);
}

}  // namespace game
