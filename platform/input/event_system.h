#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/base/subscription.h"
#include "platform/host/input_event.h"
#include "platform/host/services.h"
#include "platform/input/handlers.h"
#include "platform/input/pointer_tracker.h"

namespace platform {

/// The key that stands for a phone's back button.
inline constexpr input::KeyCode kBackKey = input::KeyCode::Escape;

struct Touch {
    int id = 0;
    Vec2 position{};
};

/// The run's input. It hands pointer events to the handlers of handlers.h, and keeps what updates may ask for.
class EventSystem {
public:
    EventSystem();

    /// How many screen pixels a press must travel to become a drag; a tenth of an inch at first.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    /// With false, a pointer that comes down while another is down is ignored.
    bool IsMultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    /// The pointers that are down, the mouse among them, in the order of their ids.
    std::vector<Touch> Touches() const;
    /// Of the pointer that acted last.
    Vec2 PointerPosition() const { return pointerPosition_; }

    // What was pressed is seen only in the layer that took the press, as handlers and claims are: while a screen is
    // in front, the app's code sees nothing of it, also in the frame that the app still has.

    /// True throughout the frame that follows the press. Keys that went to the focus do not count.
    bool WasKeyPressed(input::KeyCode key) const { return Polled().pressedKeys.contains(key); }
    /// The same for the release of such a press, which the layer of the press sees, wherever the input goes by then.
    bool WasKeyReleased(input::KeyCode key) const { return Polled().releasedKeys.contains(key); }
    bool IsKeyHeld(input::KeyCode key) const { return Polled().heldKeys.contains(key); }
    bool WasPointerPressed() const { return Polled().pointerPressed; }

    /// Takes the back key for as long as the subscription is kept: of all claims of the layer that takes input, only
    /// the latest is told of a press, and `WasKeyPressed` does not see it. A claim is in the layer of the node that
    /// claims, wherever it moves; a claim whose node is gone hears nothing.
    Subscription ClaimBackKey(std::function<void()> onPress, const Node& claimer);

    /// Who gets the keyboard, while its layer takes input. A press outside a focused component's node takes the focus
    /// away.
    KeyboardHandler* Focus() const { return focus_; }
    void SetFocus(KeyboardHandler* focus);

    /// Ends every press, with its release and the end of its drag but without a click.
    void CancelPointers();

    // For the host, between frames.
    void Deliver(const input::Pointer& pointer);
    void Deliver(const input::Wheel& wheel);
    void Deliver(const input::Key& key);
    void Deliver(const input::Text& text);
    void EndFrame();

private:
    PointerTracker& TrackerOf(int id) { return trackers_.try_emplace(id, id).first->second; }
    void Press(PointerTracker& tracker, Vec2 position);
    /// Returns whether anyone had claimed it.
    bool DeliverClaimedBackKey();
    /// The focus, if it is in the layer that takes input now.
    KeyboardHandler* FocusInLayer() const;

    float dragThreshold_;
    bool multiTouch_ = true;
    std::map<int, PointerTracker> trackers_;
    Vec2 pointerPosition_{};
    struct PolledInput {
        std::set<input::KeyCode> pressedKeys;
        std::set<input::KeyCode> heldKeys;
        std::set<input::KeyCode> releasedKeys;
        bool pointerPressed = false;
    };
    /// That of the layer whose code runs now.
    const PolledInput& Polled() const { return polled_[static_cast<std::size_t>(CurrentLayer())]; }
    PolledInput& Polled() { return polled_[static_cast<std::size_t>(CurrentLayer())]; }

    std::array<PolledInput, kLayerCount> polled_;
    struct BackKeyClaim {
        std::weak_ptr<std::function<void()>> onPress;
        Handle<const Node> claimer;
    };
    std::vector<BackKeyClaim> backKeyClaims_;
    Handle<KeyboardHandler> focus_;
};

EventSystem& Input();

}  // namespace platform
