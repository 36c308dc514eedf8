#pragma once

#include "platform/base/event.h"
#include "platform/input/handlers.h"

namespace platform {

/// Turns the pointer events of its node into events that code or a template can listen to.
/// It takes every kind, with or without a listener, so none reaches the nodes above it.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public DragHandler,
                     public DropHandler,
                     public ScrollHandler {
public:
    using Trigger = Event<const PointerEvent&>;

    static void Describe(TypeBuilder<EventTrigger>& type);

    /// Drops the listeners of every kind, those of the template too.
    void ClearTriggers();

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnDrop(const PointerEvent& event) override { onDrop.Raise(event); }
    void OnScroll(const PointerEvent& event) override { onScroll.Raise(event); }

    Trigger onPointerDown;
    Trigger onPointerUp;
    Trigger onPointerClick;
    Trigger onPointerEnter;
    Trigger onPointerExit;
    Trigger onBeginDrag;
    Trigger onDrag;
    Trigger onEndDrag;
    Trigger onDrop;
    Trigger onScroll;
};

}  // namespace platform
