/*
 * Takes the pointer, wheel, key and text events that the main loop hands on and brings each to
 * whoever should react. Pointer events go to one tracker per pointer id, which keeps its state
 * from press to release. Keys go first to a claim on the back key, then to the focused handler,
 * and only without one into the state that app code polls. What was pressed or released stays
 * readable until the end-of-frame call clears it, while held keys last until their release.
 */
#include "platform/input/event_system.h"

#include <utility>

#include "platform/base/console.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/ui/stage.h"

namespace platform {
namespace {

constexpr float kDragThresholdInInches = 0.1F;

}  // namespace

EventSystem& Input() {
    return PerRun<EventSystem>();
}

EventSystem::EventSystem() : dragThreshold_(Device().screen.Dpi() * kDragThresholdInInches) {}

std::vector<Touch> EventSystem::Touches() const {
    std::vector<Touch> touches;
    for (const auto& [id, tracker] : trackers_) {
        if (tracker.IsDown()) touches.push_back({id, tracker.State().position});
    }
    return touches;
}

void EventSystem::SetFocus(KeyboardHandler* focus) {
    // The new focus is in place before the former handler hears of its loss. Setting the same
    // focus again tells nobody.
    KeyboardHandler* const former = std::exchange(focus_, focus);
    if (former && former != focus) console::RunGuarded([former] { former->OnFocusLost(); });
}

void EventSystem::CancelPointers() {
    for (auto& [id, tracker] : trackers_) tracker.Cancel();
}

void EventSystem::Deliver(const input::Pointer& pointer) {
    PointerTracker& tracker = TrackerOf(pointer.id);
    if (!tracker.IsDown()) {
        // With multi-touch off, a second finger is ignored while another pointer is down. Its
        // later moves and release are dropped too, as its tracker never went down; only the mouse
        // may move without a press.
        const bool isShutOut = !multiTouch_ && !Touches().empty();
        const bool isStrayFinger = pointer.id != input::kMouseId && pointer.phase != input::Pointer::Phase::Down;
        if (isShutOut || isStrayFinger) return;
    }

    pointerPosition_ = pointer.position;
    switch (pointer.phase) {
        case input::Pointer::Phase::Down: Press(tracker, pointer.position); break;
        case input::Pointer::Phase::Move: tracker.Move(pointer.position, dragThreshold_); break;
        case input::Pointer::Phase::Up: tracker.Release(pointer.position); break;
        case input::Pointer::Phase::Cancel: tracker.Cancel(); break;
    }
}

void EventSystem::Press(PointerTracker& tracker, Vec2 position) {
    Polled().pointerPressed = true;
    // Runs before the tracker's press, so that focus given in response to the press is not taken
    // away again. A handler that is no component keeps its focus wherever the press lands.
    if (const auto* const focused = dynamic_cast<Component*>(Focus())) {
        const Node* const hit = CurrentStage().HitTest(position);
        if (!hit || !hit->IsAtOrBelow(focused->GetNode())) SetFocus(nullptr);
    }
    tracker.Press(position);
}

void EventSystem::Deliver(const input::Wheel& wheel) {
    TrackerOf(input::kMouseId).Scroll(wheel.position, wheel.notches);
}

void EventSystem::Deliver(const input::Key& key) {
    if (!key.isDown) {
        // The key may have gone down while the other layer had the input, so both are searched. A
        // key that went to a focused handler was never held here and reports no release.
        for (PolledInput& layer : polled_) {
            if (layer.heldKeys.erase(key.code) > 0) layer.releasedKeys.insert(key.code);
        }
        return;
    }
    if (key.code == kBackKey && !key.isRepeat && DeliverClaimedBackKey()) return;
    if (KeyboardHandler* const focus = FocusInLayer()) {
        console::RunGuarded([&] { focus->OnKey(key.code); });
    } else if (!key.isRepeat) {
        Polled().pressedKeys.insert(key.code);
        Polled().heldKeys.insert(key.code);
    }
}

Subscription EventSystem::ClaimBackKey(std::function<void()> onPress, const Node& claimer) {
    std::erase_if(backKeyClaims_, [](const auto& claim) { return claim.onPress.expired(); });
    auto claim = std::make_shared<std::function<void()>>(std::move(onPress));
    backKeyClaims_.push_back({claim, Handle<const Node>(&claimer)});
    return Subscription([claim] {});  // The claim lasts as long as this copy of it.
}

bool EventSystem::DeliverClaimedBackKey() {
    std::erase_if(backKeyClaims_, [](const auto& claim) { return claim.onPress.expired(); });
    const Layer layer = CurrentLayer();
    // The latest claim wins and ends the search; those of the other layer or of a destroyed node
    // are passed over.
    for (auto claim = backKeyClaims_.rbegin(); claim != backKeyClaims_.rend(); ++claim) {
        if (!claim->claimer || claim->claimer->GetLayer() != layer) continue;
        // Kept, because the call may add or drop claims.
        const std::shared_ptr<std::function<void()>> onPress = claim->onPress.lock();
        console::RunGuarded(*onPress);
        return true;
    }
    return false;
}

void EventSystem::Deliver(const input::Text& text) {
    if (KeyboardHandler* const focus = FocusInLayer()) console::RunGuarded([&] { focus->OnTextInput(text.text); });
}

KeyboardHandler* EventSystem::FocusInLayer() const {
    // A field of the app keeps its focus, but types nothing while a screen in front takes the input.
    const auto* const component = dynamic_cast<const Component*>(focus_.Get());
    return component && component->GetNode().GetLayer() != CurrentLayer() ? nullptr : focus_;
}

void EventSystem::EndFrame() {
    for (PolledInput& layer : polled_) {
        layer.pressedKeys.clear();
        layer.releasedKeys.clear();
        layer.pointerPressed = false;
    }
}

}  // namespace platform
