#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/input/handlers.h"
#include "platform/ui/scrolling/scrollbar.h"

namespace platform {

/// What happens at the content's ends.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

std::vector<std::string_view> EnumNames(ScrollMovement);

/// Moves a content node inside that node's parent, the viewport, by drag and by wheel. The viewport needs a
/// `RectMask` and a raycast target. Content smaller than the viewport rests where its pivot says.
class ScrollView : public UiComponent, public DragHandler, public ScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Node* Content() const { return content_; }
    void SetContent(Node* content) { content_ = content; }
    Node* Viewport() const { return content_ ? content_->Parent() : nullptr; }

    /// At first it scrolls vertically only.
    bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? horizontal_ : vertical_; }
    void SetScrolls(Axis axis, bool scrolls) { (axis == Axis::Horizontal ? horizontal_ : vertical_) = scrolls; }

    void SetMovement(ScrollMovement movement) { movement_ = movement; }

    /// The part of its speed that a glide has left after a second; 0 is no glide at all.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// 0 shows the content's left or bottom end and 1 its right or top end; a pull past an end goes beyond them.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first and stop its movement.
    void SetNormalizedPosition(Axis axis, float position);
    void SetNormalizedPosition(Vec2 position);
    /// Brings a node of the content as near to the viewport's middle as the ends allow.
    void CenterOn(const Node& item);

    /// Of the content, in units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement();
    bool IsDragging() const { return drag_.has_value(); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// With the normalised position: from a setter at once, otherwise in the late update of each frame in which the
    /// content moved or either size changed.
    Event<Vec2> onValueChanged;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// The content's anchored positions along an axis at which its ends meet the viewport's.
    struct Range {
        float Clamp(float position) const { return std::clamp(position, min, max); }

        float min = 0;
        float max = 0;
    };
    Range RangeAlong(Axis axis) const;
    float Position(Axis axis) const;
    void SetPosition(Axis axis, float position);

private:
    struct Drag {
        int pointerId = 0;
        Vec2 pointerStart{};
        Vec2 contentStart{};
        Vec2 lastPosition{};
    };

    /// What `onValueChanged` tells of.
    struct View {
        Vec2 position{};
        Vec2 contentSize{};
        Vec2 viewportSize{};

        bool operator==(const View&) const = default;
    };

    Vec2 ToViewport(Vec2 screenPoint) const;
    float Limit(Axis axis, float position) const;
    void Coast(Axis axis, float seconds);
    void FollowWheel(Axis axis, float seconds);
    Scrollbar* ScrollbarAlong(Axis axis) const;
    void UpdateScrollbar(Axis axis);
    void ReportChange();

    Handle<Node> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float decelerationRate_ = 0.1F;
    float wheelStep_ = 240;
    Handle<Scrollbar> horizontalScrollbar_;  // Each is active only while there is something to scroll.
    Handle<Scrollbar> verticalScrollbar_;

    std::optional<Drag> drag_;
    Vec2 velocity_{0};
    Vec2 wheelDebt_{0};  // How far the wheel has asked to go, less what has been travelled.
    View reported_;
    std::vector<Subscription> scrollbarListeners_;
};

}  // namespace platform
