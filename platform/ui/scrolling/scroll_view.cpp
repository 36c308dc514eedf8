/*
 * Moves a content node inside a viewport by drag, wheel, scrollbar or call. A drag sets the
 * position from the pointer; the wheel adds to wheelDebt_, and the late update pays that off and
 * lets velocity_ run on, or measures velocity_ while a drag lasts. Positions are the content's
 * anchored positions, judged against RangeAlong, whose ends depend on the current sizes.
 * ReportChange compares the view with the one last reported, and on a difference updates the
 * scrollbars and raises the event.
 */
#include "platform/ui/scrolling/scroll_view.h"

#include <cmath>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/time/frame_clock.h"
#include "platform/ui/layout/layout.h"

namespace platform {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

// Rates are per second.
constexpr float kSpringRate = 18;
constexpr float kWheelRate = 18;
constexpr float kSpeedSmoothingRate = 25;

/// The part of a pull past an end that the content follows at first.
constexpr float kRubberGive = 0.55F;

// Below these, in units and units per second, movement ends and the picture can rest.
constexpr float kRestDistance = 0.5F;
constexpr float kRestSpeed = 20;

/// The part of a gap that closes in so many seconds.
float Closing(float rate, float seconds) {
    // The exponential makes the result independent of the frame rate: two frames of 0.01 s leave
    // the same gap as one of 0.02 s.
    return 1 - std::exp(-rate * seconds);
}

/// How far content follows a pull past its end: ever less, and never by the viewport's length.
float Rubber(float pull, float viewLength) {
    const float give = pull * kRubberGive;
    // A pull of 100 in a view of 400 gives 55 * 400 / 455, about 48. The check avoids dividing
    // zero by zero.
    return viewLength > 0 ? give * viewLength / (std::abs(give) + viewLength) : 0;
}

}  // namespace

std::vector<std::string_view> EnumNames(ScrollMovement /*unused*/) {
    return {"elastic", "clamped", "unrestricted"};
}

REFLECT(ScrollView) {
    type.Base<UiComponent, DragHandler, ScrollHandler>();
    type.Field("content", &ScrollView::content_);
    type.Field("horizontal", &ScrollView::horizontal_);
    type.Field("vertical", &ScrollView::vertical_);
    type.Field("movement", &ScrollView::movement_);
    type.Field("decelerationRate", &ScrollView::decelerationRate_);
    type.Field("wheelStep", &ScrollView::wheelStep_);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar_);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar_);
    type.Event("onValueChanged", &ScrollView::onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 normalized{0, 1};
    if (!content_) return normalized;
    for (const Axis axis : kAxes) {
        const auto [min, max] = RangeAlong(axis);
        // The largest position is 0 and the smallest 1: in a range of -300 to 0, -75 gives 0.25.
        // An axis with next to no range keeps the left or top end.
        if (max - min > kRestDistance) normalized[IndexOf(axis)] = (max - Position(axis)) / (max - min);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!content_) return;
    // The range comes from the content's size, so the layout has to be current before it is read.
    RebuildLayout(*content_);
    StopMovement();
    const auto [min, max] = RangeAlong(axis);
    SetPosition(axis, std::lerp(max, min, position));
    ReportChange();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) SetNormalizedPosition(axis, position[IndexOf(axis)]);
}

void ScrollView::CenterOn(const Node& item) {
    if (!content_ || !item.IsAtOrBelow(*content_)) return;
    RebuildLayout(*content_);
    StopMovement();

    // Not by way of world space, which has no extent while a window is about to grow in.
    Vec4 centre(item.LocalRect().Center(), 0, 1);
    // Climbs from the item to the viewport, turning the centre into the parent's space at each
    // step; the content must lie below the viewport for the climb to end there.
    for (const Node* node = &item; node != Viewport(); node = node->Parent()) {
        centre = node->LocalMatrixIn(node->Parent()->LocalRect()) * centre;
    }
    const Vec2 target = content_->AnchoredPosition() + Viewport()->LocalRect().Center() - Vec2(centre);
    for (const Axis axis : kAxes) {
        if (Scrolls(axis)) SetPosition(axis, RangeAlong(axis).Clamp(target[IndexOf(axis)]));
    }
    ReportChange();
}

void ScrollView::StopMovement() {
    velocity_ = {};
    wheelDebt_ = {};
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content_ || !IsActiveAndEnabled()) return;
    const Vec2 position = content_->AnchoredPosition();
    // A drag that begins while another is held replaces it, and the first pointer's moves and end
    // are then ignored.
    drag_ = {event.pointerId, ToViewport(event.position), position, position};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content_ || !drag_ || drag_->pointerId != event.pointerId) return;
    // Measured from the start of the drag and not from the last move, so the rubber's shortfall
    // does not add up and the content comes back with the pointer.
    const Vec2 target = drag_->contentStart + ToViewport(event.position) - drag_->pointerStart;
    for (const Axis axis : kAxes) {
        if (Scrolls(axis)) SetPosition(axis, Limit(axis, target[IndexOf(axis)]));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag_ && drag_->pointerId == event.pointerId) drag_.reset();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (drag_) return;
    // Most wheels turn one way only, so a sideways list takes that way for its own.
    const Vec2 notches = vertical_ ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    wheelDebt_ -= notches * wheelStep_ * Vec2(horizontal_, vertical_);
    velocity_ = {};
}

void ScrollView::OnEnable() {
    for (const Axis axis : kAxes) {
        if (Scrollbar* const bar = ScrollbarAlong(axis)) {
            scrollbarListeners_.push_back(
                bar->onValueChanged.Subscribe([this, axis](float value) { SetNormalizedPosition(axis, value); }));
        }
    }
}

void ScrollView::OnLateUpdate() {
    if (!content_) return;
    // The frame's layout comes later, and the ends must not be judged by a size that has never been worked out.
    if (reported_ == View{}) UpdateLayout();

    const float seconds = Time().UnscaledDelta();
    if (!drag_) {
        for (const Axis axis : kAxes) {
            if (!Scrolls(axis)) continue;
            FollowWheel(axis, seconds);
            Coast(axis, seconds);
        }
    } else if (seconds > 0) {
        const Vec2 position = content_->AnchoredPosition();
        // 10 units in 0.02 s are a speed of 500, of which the smoothing takes about 0.39, so from
        // rest velocity_ becomes about 197. Holding still lets it fade before the release.
        const Vec2 speed = (position - std::exchange(drag_->lastPosition, position)) / seconds;
        velocity_ = glm::mix(velocity_, speed, Closing(kSpeedSmoothingRate, seconds));
    }
    ReportChange();
}

void ScrollView::OnDisable() {
    scrollbarListeners_.clear();
    drag_.reset();
    // An empty view makes the next late update work out the layout first.
    reported_ = {};
    StopMovement();
}

ScrollView::Range ScrollView::RangeAlong(Axis axis) const {
    const int i = IndexOf(axis);
    const Rect view = Viewport()->LocalRect();
    const float pivot = content_->Pivot()[i];
    // Content shorter than the view counts as long as the view, which shrinks the range to one
    // point.
    const float length = std::max(content_->Size()[i] * content_->LocalScale()[i], view.Size()[i]);
    const float anchor =
        view.Min()[i] + view.Size()[i] * std::lerp(content_->AnchorMin()[i], content_->AnchorMax()[i], pivot);
    // Here the content's left or bottom edge meets the view's. With a view from 0 to 400, a length
    // of 1000 and pivot and anchors at 0, the range is -600 to 0.
    const float max = view.Min()[i] + length * pivot - anchor;
    return {max - (length - view.Size()[i]), max};
}

float ScrollView::Position(Axis axis) const {
    return content_->AnchoredPosition()[IndexOf(axis)];
}

void ScrollView::SetPosition(Axis axis, float position) {
    Vec2 both = content_->AnchoredPosition();
    both[IndexOf(axis)] = position;
    content_->SetAnchoredPosition(both);
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const {
    return Viewport()->WorldToLocal({screenPoint, 0});
}

float ScrollView::Limit(Axis axis, float position) const {
    if (movement_ == ScrollMovement::Unrestricted) return position;
    const float inside = RangeAlong(axis).Clamp(position);
    if (movement_ == ScrollMovement::Clamped) return inside;
    return inside + Rubber(position - inside, Viewport()->Size()[IndexOf(axis)]);
}

void ScrollView::Coast(Axis axis, float seconds) {
    float& speed = velocity_[IndexOf(axis)];
    const float position = Position(axis);
    const float inside = movement_ == ScrollMovement::Unrestricted ? position : RangeAlong(axis).Clamp(position);

    if (position == inside) {
        // The rate is the part of the speed left after a second: 0.25 leaves half after 0.5 s.
        speed *= std::pow(decelerationRate_, seconds);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        SetPosition(axis, Limit(axis, position + speed * seconds));
        if (movement_ == ScrollMovement::Clamped && Position(axis) == position) speed = 0;
        return;
    }

    // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
    const float stretch = position - inside;
    // A stretch of 100 at rest gives a push of 180 in 0.1 s; the decay of about 0.165 leaves 46
    // and a speed of about -536.
    const float push = (speed + kSpringRate * stretch) * seconds;
    const float decay = std::exp(-kSpringRate * seconds);
    const float left = (stretch + push) * decay;
    speed = (speed - kSpringRate * push) * decay;
    // Being near the end is not enough, as content may still cross it at speed. Clamped movement
    // has no spring and goes inside at once.
    const bool rests =
        movement_ == ScrollMovement::Clamped || (std::abs(left) < kRestDistance && std::abs(speed) < kRestSpeed);
    if (rests) speed = 0;
    SetPosition(axis, rests ? inside : inside + left);
}

void ScrollView::FollowWheel(Axis axis, float seconds) {
    float& debt = wheelDebt_[IndexOf(axis)];
    if (debt == 0) return;

    const float position = Position(axis);
    // Cut to what the range allows, or turns past an end would have to be undone: at 580 of 600, a
    // debt of 100 becomes 20.
    if (movement_ != ScrollMovement::Unrestricted) debt = RangeAlong(axis).Clamp(position + debt) - position;
    // Paying a part of the rest never reaches zero, so the last bit is paid whole.
    const float step = std::abs(debt) < kRestDistance ? debt : debt * Closing(kWheelRate, seconds);
    debt -= step;
    SetPosition(axis, position + step);
}

Scrollbar* ScrollView::ScrollbarAlong(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollbar_ : verticalScrollbar_;
}

void ScrollView::UpdateScrollbar(Axis axis) {
    Scrollbar* const bar = ScrollbarAlong(axis);
    if (!bar) return;

    const Range range = RangeAlong(axis);
    const bool isNeeded = range.max - range.min > kRestDistance;
    bar->GetNode().SetActive(isNeeded);
    if (!isNeeded) return;

    // A pull past an end squeezes the handle.
    const float view = Viewport()->Size()[IndexOf(axis)];
    const float pull = std::abs(Position(axis) - range.Clamp(Position(axis)));
    // The divisor is the content's length: 400 in view and a range of 600 give 0.4, and a pull of
    // 50 makes it 0.35.
    bar->SetSize((view - pull) / (view + range.max - range.min));
    // A notice would come back through SetNormalizedPosition and stop the movement.
    bar->SetValueWithoutNotify(NormalizedPosition()[IndexOf(axis)]);
}

void ScrollView::ReportChange() {
    const View view{content_->AnchoredPosition(), content_->Size(), Viewport()->Size()};
    // The new view is stored before the event is raised, so a report made from within a listener
    // is compared with it.
    if (std::exchange(reported_, view) == view) return;
    for (const Axis axis : kAxes) UpdateScrollbar(axis);
    onValueChanged.Raise(NormalizedPosition());
}

}  // namespace platform
