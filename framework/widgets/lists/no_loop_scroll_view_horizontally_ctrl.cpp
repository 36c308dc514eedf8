/*
 * Turns drags and calls into moves that bring one page to the middle of the viewport. A drag, or a
 * call with an index, sets the focus index first; a routine then waits for the layout, works out
 * the page's scroll position, goes there and updates the dots. Positions are normalised, from 0 to
 * 1 along each axis. A new move or a new drag stops the routine and the tween of the one before.
 * Apart from all this, each update compares the scroll position with the last one reported.
 */
#include "framework/widgets/lists/no_loop_scroll_view_horizontally_ctrl.h"

#include <algorithm>

#include "framework/widgets/lists/loop_scroll_view.h"
#include "framework/widgets/selection/radio_group.h"
#include "platform/base/console.h"
#include "platform/motion/tweens.h"
#include "platform/tasks/waits.h"

namespace KDX {
namespace {

using Pager = NoLoopScrollViewHorizontallyCtrlAAA;

// In seconds: a `duration` up to this counts as none, and the page is reached in one jump.
constexpr float kLongestJump = 0.0001F;
constexpr float kLeastReportedMove = 0.00001F;
/// Time for new items to be made and laid out.
constexpr int kSettlingFrames = 2;

/// A drag to the left, or upwards, brings the next page.
int StepOf(Vec2 drag) {
    // The longer axis decides: (-30, 10) gives 1, and (10, -30) gives -1. Equal lengths, and so no
    // drag at all, give 0.
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x < 0 ? 1 : -1;
    if (std::abs(drag.x) < std::abs(drag.y)) return drag.y > 0 ? 1 : -1;
    return 0;
}

}  // namespace

REFLECT(NoLoopScrollViewHorizontallyCtrlAAA) {
    type.Base<Component, DragHandler>();
    type.Field("duration", &Pager::duration);
    type.Field("Ease", &Pager::Ease);
    type.Field("OnlyOn", &Pager::OnlyOn);
    type.Field("DragEndChangedSelected", &Pager::DragEndChangedSelected);
    type.Field("DragSelected", &Pager::DragSelected);
    type.Method("ScrollToFirst", &Pager::ScrollToFirst);
    type.Event("onFocusIndexChanged", &Pager::onFocusIndexChanged);
    type.Event("onFocusChanged", &Pager::onFocusChanged);
    type.Event("onOnScrollViewValueChanged", &Pager::onOnScrollViewValueChanged);
}

ScrollView& Pager::ScrollRect() const {
    return GetNode().RequireComponent<ScrollView>();
}

ScrollViewItem* Pager::GetItem(int index) const {
    const std::vector<ScrollViewItem*> pages = Pages();
    return index >= 0 && index < std::ssize(pages) ? pages[index] : nullptr;
}

void Pager::ScrollTo(int index, std::optional<float> seconds) {
    index = std::max(index, 0);
    ScrollViewItem* const page = GetItem(index);
    if (!page) return;
    // Must precede the move, because the routine reports `focusIndex_` when it raises the events.
    SetFocusIndex(index);
    ScrollTo(*page, seconds);
}

void Pager::ScrollTo(ScrollViewItem& target, std::optional<float> seconds) {
    StopMoving();
    move_ = StartRoutine(MoveTo(&target, seconds.value_or(duration)));
}

Vec2 Pager::GetFoucesNormalizedPosition(const ScrollViewItem& target) const {
    // With a viewport 400 wide and content 1000 wide, the range is 600. A page at 500 gives (500 -
    // 200) / 600 = 0.5; one at 100 gives a negative value, which is clamped to 0, so the view
    // stops at the content's edge.
    const Vec2 offset = target.GetNode().AnchoredPosition() - ScrollRect().Viewport()->Size() / 2.0F;
    const Vec2 range = ScrollRange();
    return {range.x > 0 ? Clamp01(offset.x / range.x) : 0, range.y > 0 ? Clamp01(offset.y / range.y) : 0};
}

float Pager::DistanceTo(int index) const {
    const ScrollViewItem* const page = GetItem(index);
    return page ? DistanceTo(*page) : 0;
}

float Pager::DistanceTo(const ScrollViewItem& target) const {
    return glm::distance(Position(), GetFoucesNormalizedPosition(target));
}

void Pager::SetSelected(const ScrollViewItem* target) {
    auto* const dots = GetNode().GetComponent<RadioGroup>();
    const std::vector<ScrollViewItem*> pages = Pages();
    if (!dots || pages.empty()) return;
    const auto page = std::ranges::find(pages, target);
    dots->Seleceted = page == pages.end() ? -1 : static_cast<int>(page - pages.begin());
    // Once the dots have been set, `OnStart` no longer scrolls to the first page.
    needSetDefault_ = false;
}

void Pager::SetWithEventData(const PointerEvent& eventData, bool animationTO) {
    SetFocusIndex(GetFocusTargetIndex(eventData, focusIndex_));
    if (animationTO) ScrollTo(focusIndex_);
}

int Pager::GetFocusTargetIndex(const PointerEvent& eventData, int targetIndex) {
    if (!OnlyOn) return NearestPage();
    dragDelta_ += eventData.delta;
    const int last = std::max(static_cast<int>(Pages().size()) - 1, 0);
    // Of 5 pages, a drag to the left leads from 2 to 3, and from 4 to 4. A focus of -1 counts as
    // page 0, so the same drag leads to 1. Without pages the result is 0.
    return std::clamp(std::max(targetIndex, 0) + StepOf(dragDelta_), 0, last);
}

void Pager::OnBeginDrag(const PointerEvent& /*event*/) {
    StopMoving();
    dragDelta_ = {};
    // With `OnlyOn`, steps are counted from this page. Counted from the running focus, one long
    // drag would turn a page with every event.
    focusBeforeDrag_ = focusIndex_;
}

void Pager::OnDrag(const PointerEvent& event) {
    dragDelta_ += event.delta;
    if (!DragSelected) return;
    SetFocusIndex(GetFocusTargetIndex(event, focusBeforeDrag_));
    SetSelected(GetItem(focusIndex_));
}

void Pager::OnEndDrag(const PointerEvent& event) {
    if (!DragEndChangedSelected && !DragSelected) return;
    SetFocusIndex(GetFocusTargetIndex(event, focusBeforeDrag_));
    // This sets the same index a second time, which makes the old index equal to the new one. That
    // is why a drag raises `onFocusIndexChanged` but not `onFocusChanged`.
    ScrollTo(focusIndex_);
}

void Pager::OnStart() {
    if (GetNode().GetComponent<LoopScrollView>()) console::Error("不支持ScrollView,因为继承制LoopScrollView");
    if (needSetDefault_) ScrollToFirst();
}

void Pager::OnUpdate() {
    const Vec2 position = ScrollRect().NormalizedPosition();
    // Measured from the last reported position, not from the last update, so a slow drift adds up
    // until it is reported.
    if (normalizedPosition_ && glm::distance(*normalizedPosition_, position) < kLeastReportedMove) return;
    normalizedPosition_ = position;
    onOnScrollViewValueChanged.Raise(position);
}

void Pager::OnDestroy() {
    onFocusIndexChanged.Clear();
    onOnScrollViewValueChanged.Clear();
    StopMoving();
}

std::vector<ScrollViewItem*> Pager::Pages() const {
    const Node* const content = ScrollRect().Content();
    if (!content) return {};
    // Gathered anew on each call, so an index is good only until items are added, removed or
    // pooled.
    std::vector<ScrollViewItem*> pages = content->GetComponentsInChildren<ScrollViewItem>();
    std::erase_if(pages, [](const ScrollViewItem* item) { return item->IsTemplate || item->IsPooled(); });
    return pages;
}

Vec2 Pager::ScrollRange() const {
    return ScrollRect().Content()->Size() - ScrollRect().Viewport()->Size();
}

Vec2 Pager::Position() const {
    // The comparison gives 1 for an axis that can scroll and 0 for one that cannot.
    // `GetFoucesNormalizedPosition` gives 0 there too, so such an axis adds nothing to a distance.
    return ScrollRect().NormalizedPosition() * Vec2(glm::greaterThan(ScrollRange(), Vec2(0)));
}

int Pager::NearestPage() const {
    const std::vector<ScrollViewItem*> pages = Pages();
    // Of two pages equally near, the lower index wins. Without pages the result is 0.
    const auto nearest = std::ranges::min_element(pages, {}, [this](const auto* page) { return DistanceTo(*page); });
    return static_cast<int>(nearest - pages.begin());
}

void Pager::StopMoving() const {
    // A move is first a waiting routine and then a tween, so both have to be stopped.
    move_.Stop();
    tween_.Kill();
}

Routine Pager::MoveTo(Handle<ScrollViewItem> target, float seconds) {
    co_await WaitFrames(kSettlingFrames);
    // The page may have been destroyed during the wait.
    if (!target) co_return;

    const Vec2 position = GetFoucesNormalizedPosition(*target);
    const auto scroll = [this](Vec2 to) { ScrollRect().SetNormalizedPosition(to); };
    if (duration <= kLongestJump) {
        scroll(position);
    } else {
        tween_ = TweenValue(*this, [this] { return Position(); }, scroll, position, seconds).SetEase(Ease);
        // A drag that falls back to the page it came from glides there without a report.
        if (target != FocusTarget) ReportFocus(*target);
    }
    FocusTarget = target;
    SetSelected(target);
}

void Pager::ReportFocus(ScrollViewItem& target) const {
    onFocusIndexChanged.Raise(focusIndex_, target);
    if (oldFocesIndex_ != focusIndex_) onFocusChanged.Raise(oldFocesIndex_, focusIndex_);
}

}  // namespace KDX
