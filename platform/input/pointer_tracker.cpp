/*
 * Turns the presses, moves and releases of one pointer into calls on the handlers of scene nodes.
 * Press, Move and Release go through Aim, which updates event_ and the hover before the press
 * itself is handled. Press picks the nodes for the release, click and drag, and the later steps
 * work from that choice. A handler may cancel the pointer from within a call, so lists and events
 * are copied or taken out of the members before they are sent.
 */
#include "platform/input/pointer_tracker.h"

#include <algorithm>
#include <utility>

#include "platform/base/console.h"
#include "platform/ui/canvas/pointer_raycaster.h"
#include "platform/ui/stage.h"

namespace platform {
namespace {

template <class Handler>
using Handlers = std::vector<Handle<Handler>>;

template <class Handler>
using Hook = void (Handler::*)(const PointerEvent&);

// Looks at what is active and enabled now. It returns handles, so that Send can skip a handler
// that goes away before its turn.
template <class Handler>
Handlers<Handler> HandlersOn(const Node* node) {
    Handlers<Handler> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* const handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
    }
    return handlers;
}

/// The nearest node, from this one upwards, that has a handler of any of these kinds.
template <class... Kinds>
Node* Bubble(Node* node) {
    while (node && (HandlersOn<Kinds>(node).empty() && ...)) node = node->Parent();
    return node;
}

/// Both are copied, because a handler may cancel the pointer.
template <class Handler>
void Send(Handlers<Handler> handlers, Hook<Handler> hook, PointerEvent event) {
    for (const Handle<Handler>& handler : handlers) {
        if (handler) console::RunGuarded([&] { (*handler.*hook)(event); });
    }
}

template <class Handler>
void SendTo(const Node* node, Hook<Handler> hook, const PointerEvent& event) {
    Send(HandlersOn<Handler>(node), hook, event);
}

}  // namespace

void PointerTracker::Press(Vec2 position) {
    if (isDown_) Cancel();
    Aim(position);
    isDown_ = true;
    event_.delta = {};
    event_.pressPosition = position;
    event_.pressNode = event_.hitNode;

    Node* const hit = event_.hitNode;
    if (auto* const raycaster = hit ? hit->GetComponentInParent<PointerRaycaster>() : nullptr) {
        console::RunGuarded([&] { raycaster->OnPressHit(*hit); });
    }
    downNode_ = Bubble<PointerDownHandler, PointerUpHandler>(hit);
    clickNode_ = Bubble<PointerClickHandler>(hit);
    event_.dragNode = Bubble<DragHandler>(hit);
    // Settled before OnPointerDown runs, so hiding the node later does not cost it the release. If
    // downNode_ has just a down handler, an up handler further up gets nothing.
    awaitingUp_ = HandlersOn<PointerUpHandler>(downNode_);

    SendTo(downNode_, &PointerDownHandler::OnPointerDown, event_);
    SendTo(event_.dragNode, &DragHandler::OnPotentialDrag, event_);
}

void PointerTracker::Move(Vec2 position, float dragThreshold) {
    if (position == event_.position) return;
    Aim(position);
    if (!event_.dragNode) return;

    // With a threshold of 10, a press at (0, 0) that reaches (6, 8) has gone exactly 10 and begins
    // to drag; the same move then also sends OnDrag.
    if (!event_.isDragging && glm::distance(position, event_.pressPosition) >= dragThreshold) BeginDrag();
    if (event_.isDragging) SendTo(event_.dragNode, &DragHandler::OnDrag, event_);
}

void PointerTracker::Release(Vec2 position) {
    if (!isDown_) return;
    Aim(position);
    SendUp();
    // Compares the nodes that take clicks, not those hit: pressing one child of a button and
    // releasing on another still clicks it. If an up handler has cancelled the pointer, clickNode_
    // is null by now.
    if (clickNode_ && clickNode_ == Bubble<PointerClickHandler>(event_.hitNode)) {
        SendTo(clickNode_, &PointerClickHandler::OnPointerClick, event_);
    }
    if (event_.isDragging) SendTo(Bubble<DropHandler>(event_.hitNode), &DropHandler::OnDrop, event_);
    EndPress();
    if (event_.pointerId != input::kMouseId) Hover(nullptr);
}

void PointerTracker::Scroll(Vec2 position, Vec2 notches) {
    // A copy, so that scrolling changes neither the press nor the position from which Aim takes
    // the next delta.
    PointerEvent event = event_;
    event.position = position;
    event.hitNode = CurrentStage().HitTest(position);
    event.scroll = notches;
    SendTo(Bubble<ScrollHandler>(event.hitNode), &ScrollHandler::OnScroll, event);
}

void PointerTracker::Cancel() {
    SendUp();
    EndPress();
    Hover(nullptr);
}

void PointerTracker::Aim(Vec2 position) {
    event_.delta = position - std::exchange(event_.position, position);
    event_.hitNode = CurrentStage().HitTest(position);
    Hover(event_.hitNode);
}

void PointerTracker::Hover(Node* node) {
    std::vector<Handle<Node>> entered;
    for (; node; node = node->Parent()) entered.emplace_back(node);
    // Stored before any call, so a handler that cancels the pointer finds the new list. Moving
    // from one child to its sibling sends one exit and one enter; their parent is in both lists
    // and hears nothing.
    const std::vector<Handle<Node>> left = std::exchange(hovered_, entered);

    const auto holds = [](const auto& nodes, const Node* wanted) {
        return std::ranges::count(nodes, wanted, &Handle<Node>::Get) > 0;
    };
    for (const Node* former : left) {
        if (!holds(entered, former)) SendTo(former, &PointerExitHandler::OnPointerExit, event_);
    }
    for (const Node* present : entered) {
        if (!holds(left, present)) SendTo(present, &PointerEnterHandler::OnPointerEnter, event_);
    }
}

void PointerTracker::BeginDrag() {
    // Kept so that the end reaches those that got the begin, even if disabled meanwhile. If none
    // is enabled now, the press can still become a click.
    dragged_ = HandlersOn<DragHandler>(event_.dragNode);
    if (dragged_.empty()) return;

    event_.isDragging = true;
    if (clickNode_ != event_.dragNode.Get()) clickNode_ = nullptr;
    // When a list takes the press over from a button inside it, the button is released here, and
    // Release finds awaitingUp_ empty.
    if (downNode_ != event_.dragNode.Get()) SendUp();
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

void PointerTracker::SendUp() {
    Send(std::exchange(awaitingUp_, {}), &PointerUpHandler::OnPointerUp, event_);
}

void PointerTracker::EndPress() {
    Send(std::exchange(dragged_, {}), &DragHandler::OnEndDrag, event_);
    isDown_ = false;
    clickNode_ = nullptr;
    event_.pressNode = nullptr;
    event_.dragNode = nullptr;
    event_.isDragging = false;
}

}  // namespace platform
