#pragma once

#include <string_view>

#include "platform/base/object.h"
#include "platform/input/pointer_event.h"

/// The interfaces through which a component gets input. An event goes to the node that is hit or else to the nearest
/// node above it with an enabled handler of its kind; there every such handler gets it, and it goes no further.
///
/// A press runs: down; begin-drag and drags, once it has moved far enough; up; click; drop; end-drag.
namespace platform {

class PointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Gets the release of each press that its node took, wherever that ends and even if it was hidden meanwhile.
/// The release comes early when another node's drag takes the pointer over.
class PointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A click is a press and a release on the same handler, with no drag of another node in between.
class PointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Enter and exit go to the node that is hit and to every node above it.
class PointerEnterHandler : public virtual Object {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler : public virtual Object {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The node that is to be dragged is chosen at the press. A drag that has begun always ends.
class DragHandler : public virtual Object {
public:
    /// At the press, which may or may not become a drag.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// For the node over which a drag is released.
class DropHandler : public virtual Object {
public:
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class ScrollHandler : public virtual Object {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Gets the keyboard while it has the focus; see `EventSystem::SetFocus`.
class KeyboardHandler : public virtual Object {
public:
    virtual void OnTextInput(std::string_view text) = 0;
    /// Also for each repeat of a key that is held.
    virtual void OnKey(input::KeyCode key) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace platform
